/*
 * Switches an object's outline on in a given colour, or off again.
 */
#include "combat/battle/GHighlighter.h"

#include "world/objects/GObject.h"

void GHighlighter::Begin(GObject* Obj, const engine::Color& color) {
  if (Obj) Obj->EnableOutline(color);
}

void GHighlighter::End(GObject* Obj) {
  if (Obj) Obj->DisableOutline();
}
