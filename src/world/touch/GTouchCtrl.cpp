/*
 * Owns the touch types and decides which one receives field touches. Init builds the set and
 * begins the default type; Change then moves between them, handing callbacks to the type that
 * begins. The types register themselves with the field's catcher in OnBegin and withdraw in OnEnd,
 * so ending a type before dropping it is what keeps the catcher's pointer valid.
 */
#include "world/touch/GTouchCtrl.h"

#include "world/touch/GTouchType_BGCollision.h"
#include "world/touch/GTouchType_BattleField.h"
#include "world/touch/GTouchType_Character.h"
#include "world/touch/GTouchType_Minion.h"
#include "world/touch/GTouchType_Monster.h"
#include "world/touch/GTouchType_Npc.h"
#include "world/touch/GTouchType_OpenField.h"
#include "world/touch/GTouchType_Player.h"

void GTouchCtrl::Init(bool bOpenField) {
  Unregister();
  // Set before Change below, because DefaultType() reads it.
  m_bOpenField = bOpenField;
  AddState<GTouchType_OpenField>(eTouchType::OpenField);
  AddState<GTouchType_BattleField>(eTouchType::BattleField);
  AddState<GTouchType_BGCollision>(eTouchType::BGCollision);
  AddState<GTouchType_Character>(eTouchType::Character);
  AddState<GTouchType_Monster>(eTouchType::Monster);
  AddState<GTouchType_Npc>(eTouchType::Npc);
  AddState<GTouchType_Player>(eTouchType::Player);
  AddState<GTouchType_Minion>(eTouchType::Minion);
  Change(DefaultType());
}

void GTouchCtrl::Unregister() {
  // Runs for types that never began as well; their Withdraw leaves the catcher alone because it is
  // not pointing at them.
  m_States.ForEach([](eTouchType, GTouchType& state) { state.OnEnd(); });
  m_States.Reset();
}

void GTouchCtrl::Change(eTouchType NewType, GTouchType::OnDragStart DragStart, GTouchType::OnDrag Drag,
                        GTouchType::OnDragEnd DragEnd, GTouchType::OnClick Click, GTouchType::OnPress Press,
                        GTouchType::OnToolTip ToolTip) {
  // The old type ends before the new one begins, as OnEnd drops callbacks and empties the hit list
  // shared by the types. The callbacks are captured by reference and moved on, so they are spent
  // once a type has begun.
  m_States.Change(
      NewType, [](GTouchType& old) { old.OnEnd(); },
      [&](GTouchType& next) {
        next.OnBegin(std::move(DragStart), std::move(Drag), std::move(DragEnd), std::move(Click), std::move(Press),
                     std::move(ToolTip));
      });
}

void GTouchCtrl::End() { Change(DefaultType()); }

void GTouchCtrl::OnDestroyInstance() {
  // The types withdraw before the base class takes the instance down.
  Unregister();
  GSingletoneByClass<GTouchCtrl>::OnDestroyInstance();
}
