#pragma once
// The outline of a world object in a colour: on for choosable and chosen
// units and the current target, off again when they stop being so. A null
// object is skipped.

#include "engine/Math.h"

class GObject;

class GHighlighter {
 public:
  static void Begin(GObject* Obj, const engine::Color& color);
  static void End(GObject* Obj);
};
