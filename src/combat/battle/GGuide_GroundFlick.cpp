/*
 * Reads a place and a heading from one drag over the ground. Begin clears both points, starts the
 * clock and binds the three touch callbacks: the first sets StartPos, the second moves EndPos
 * along, and the last fixes EndPos, ends the choice and sends the answer.
 */
#include "combat/battle/GGuide_GroundFlick.h"

#include "combat/battle/GBattleControl.h"
#include "core/GUtil_Scene.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "world/touch/GTouchCtrl.h"

GGuide_GroundFlick* GGuide_GroundFlick::Begin(const DBC_Spell& spell) {
  m_Info = spell;
  initVariable();
  StartClock(spell);
  GBattleControl::Get()->OnCheckRadius(spell.BattelContorolRange, HighlightOption::Enemy);
  GTouchCtrl::Get()->Change(
      eTouchType::BGCollision, [this](engine::GameObject* obj, const engine::Vector3& pos) { OnFlickStart(obj, pos); },
      [this](engine::GameObject* obj, const engine::Vector3& pos) { OnFlickUpdate(obj, pos); },
      [this](engine::GameObject* obj, const engine::Vector3& pos) { OnFlickEnd(obj, pos); });
  return this;
}

// The instance serves card after card, so points from an earlier drag must not remain.
void GGuide_GroundFlick::initVariable() {
  StartPos = engine::Vector3{};
  EndPos = engine::Vector3{};
}

void GGuide_GroundFlick::Update() {
  if (IsTimeOut()) EndControl();
}

void GGuide_GroundFlick::OnFlickStart(engine::GameObject*, const engine::Vector3& pickedPos) { StartPos = pickedPos; }

void GGuide_GroundFlick::OnFlickUpdate(engine::GameObject*, const engine::Vector3& pickedPos) { EndPos = pickedPos; }

void GGuide_GroundFlick::OnFlickEnd(engine::GameObject*, const engine::Vector3& pickedPos) {
  EndPos = pickedPos;
  EndControl();
  // The two axes passed in fix the zero direction and the sense of turning: from the origin, a
  // drag to (0, 0, 5) gives heading 0 and one to (5, 0, 0) gives 90.
  SendPosition(StartPos, GUtil::DirectionToAngle(StartPos, EndPos, engine::Vector3{0, 0, 1}, engine::Vector3{1, 0, 0}));
}

void GGuide_GroundFlick::CreateTestObj() {
  engine::GameObject* start = engine::GameObject::Create("START");
  start->transform()->SetPosition(StartPos);
  // The position must be set first, since LookAt works out the direction from where the object
  // stands.
  start->transform()->LookAt(EndPos);
  engine::GameObject* end = engine::GameObject::Create("END");
  end->transform()->SetPosition(EndPos);
}
