#pragma once
// A text dump of a widget tree for tests and developers to print and diff: one
// line per object, indented two spaces a level, with its name, "(inactive)"
// when its own flag is off, and its toolkit components:
//   Menu
//     Panel{depth=1 queue=3000 calls=2}
//     Button (inactive) Sprite{depth=3 rect=-50,-20,100,40 "btn_ok"} Collider
// A widget shows its kind, depth and rectangle (left, bottom, width, height in
// the parent's space) and its text (a label's text, a sprite's name); a
// disabled component is marked "off".

#include <string>

namespace engine {

class GameObject;

class WidgetDump {
 public:
  static std::string Text(const GameObject* root);
};

}  // namespace engine
