#pragma once
// The open field's tap on a unit (a monster): the avatar walks there and the unit's
// arrival action runs on arrival. The drag hooks do nothing.

namespace engine {
class GameObject;
}

class GTouch_Monster {
 public:
  void OnClick(engine::GameObject* pickedObj);
  void OnDragStart(engine::GameObject* /*pickedObj*/) {}
  void OnDrag(engine::GameObject* /*pickedObj*/) {}
  void OnDragEnd(engine::GameObject* /*pickedObj*/) {}
};
