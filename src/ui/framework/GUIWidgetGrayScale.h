#pragma once
// The override of the toolkit widgets' grayscale switch. The tutorial guide
// greys the interface at 50 and keeps its targets in colour at 25; cards grey
// at 100, party frames at 50; the 3D texture un-greys itself at 0.

#include "engine/widgets/Widget.h"
#include "core/GSwitchChanger.h"

class GUIWidgetGrayScale : public GSwitchChanger<GUIWidgetGrayScale, engine::Widget> {
 public:
  static bool Read(const engine::Widget& w) { return w.grayscale(); }
  static void Write(engine::Widget& w, bool v) { w.SetGrayscale(v); }
};

// The override of the toolkit widgets' bright switch (the new-mark badge at 100).
class GUIWidgetBright : public GSwitchChanger<GUIWidgetBright, engine::Widget> {
 public:
  static bool Read(const engine::Widget& w) { return w.bright(); }
  static void Write(engine::Widget& w, bool v) { w.SetBright(v); }
};
