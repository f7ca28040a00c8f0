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
  m_CurrentState = nullptr;
  m_PreviousState = nullptr;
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
  for (auto& [type, state] : m_TypeList) state->OnEnd();
  m_TypeList.clear();
  m_CurrentState = nullptr;
  m_PreviousState = nullptr;
  m_CurrentStateType = eTouchType::None;
  m_PreviousStateType = eTouchType::None;
}

GTouchType* GTouchCtrl::GetState(eTouchType type) const {
  auto it = m_TypeList.find(type);
  return it == m_TypeList.end() ? nullptr : it->second.get();
}

void GTouchCtrl::Change(eTouchType NewType, GTouchType::OnDragStart DragStart, GTouchType::OnDrag Drag,
                        GTouchType::OnDragEnd DragEnd, GTouchType::OnClick Click, GTouchType::OnPress Press,
                        GTouchType::OnToolTip ToolTip) {
  GTouchType* next = GetState(NewType);
  if (!next) return;
  m_PreviousStateType = m_CurrentStateType;
  m_PreviousState = m_CurrentState;
  if (m_CurrentState) m_CurrentState->OnEnd();
  m_CurrentStateType = NewType;
  m_CurrentState = next;
  next->OnBegin(std::move(DragStart), std::move(Drag), std::move(DragEnd), std::move(Click), std::move(Press),
                std::move(ToolTip));
}

void GTouchCtrl::End() { Change(DefaultType()); }

void GTouchCtrl::OnDestroyInstance() {
  Unregister();
  GSingletoneByClass<GTouchCtrl>::OnDestroyInstance();
}
