#pragma once
// What the open field's tap handlers share: the unit whose model a picked
// scene object belongs to, and the avatar's walk to a unit with the unit's
// arrival action on arrival (at once within 3 units).

namespace engine {
class GameObject;
}
class GUnit;

namespace GTouchWalk {
GUnit* PickedUnit(engine::GameObject* pickedObj);
void WalkTo(GUnit* unit);
}  // namespace GTouchWalk
