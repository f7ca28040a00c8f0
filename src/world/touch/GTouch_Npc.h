#pragma once
// The open field's tap on a unit (an NPC): the avatar walks there and the unit's
// arrival action runs on arrival. The drag hooks do nothing.

namespace engine {
class GameObject;
}

class GTouch_Npc {
 public:
  void OnClick(engine::GameObject* pickedObj);
  void OnDragStart(engine::GameObject* /*pickedObj*/) {}
  void OnDrag(engine::GameObject* /*pickedObj*/) {}
  void OnDragEnd(engine::GameObject* /*pickedObj*/) {}
};
