#pragma once
// The open field's tap on a portal: the avatar walks there and the portal's
// stage-entry window opens on arrival. The drag hooks do nothing.

namespace engine {
class GameObject;
}

class GTouch_Portal {
 public:
  void OnClick(engine::GameObject* pickedObj);
  void OnDragStart(engine::GameObject* /*pickedObj*/) {}
  void OnDrag(engine::GameObject* /*pickedObj*/) {}
  void OnDragEnd(engine::GameObject* /*pickedObj*/) {}
};
