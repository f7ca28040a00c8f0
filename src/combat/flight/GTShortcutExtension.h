#pragma once
// The flight starts of a segment whose pre-flight wait is over: a straight
// (GMove) or curved (GPath) flight over the segment's data, added to
// GTweenerMgr. Each returns the segment. Main thread only.

class GProjectileCtrl;

class GTShortcutExtension {
 public:
  static GProjectileCtrl* GMove(GProjectileCtrl* ctrl);
  static GProjectileCtrl* GPath(GProjectileCtrl* ctrl);
};
