/*
 * Turns HUD commands into changes of the battle HUD's buttons, unit frames and popup windows.
 * Command is the entry point: it picks a handler by type, and a handler that needs the std::any
 * argument unpacks it through GHudValue or passes it on. Unit frames are reached through UnitData,
 * popups through GUIMgr. The auto-skill button's look and its highlight, held in m_AutoFx, change
 * together in SetAutoLook, while onClose and End both drop the highlight.
 */
#include "ui/hud/battle/GUIHUD_BattleBase.h"

#include "combat/auto/GAutoSpellAiMgr.h"
#include "core/GLog.h"
#include "net/GTCPSender.h"
#include "player/GUserDataMgr.h"
#include "player/items/GItemMgr.h"
#include "startup/GMainModeMgr.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GHudValue.h"
#include "ui/hud/GUIClock.h"
#include "ui/hud/battle/GUIHUD_BattleMissionPopUpWindow.h"
#include "ui/hud/battle/GUIHUD_BattleTimmerWindow.h"
#include "ui/hud/GUIHUD_UnitSerialize.h"
#include "ui/hud/GUIWindowBFOption.h"
#include "world/UIUnitType.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"

namespace {
void ShowObject(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (engine::GameObject* go = obj.Get()) go->SetActive(shown);
}
}  // namespace

GUIHUD_Unit::eType GUIHUD_BattleBase::BattleFrameType(UIUnitType type) {
  using K = GUIHUD_Unit::eType;
  switch (type) {
    case UIUnitType::Avatar: return K::Battle_Avatar;
    case UIUnitType::Party: return K::Battle_Party;
    case UIUnitType::PlayerEnemy: return K::Battle_PlayerEnemy;
    case UIUnitType::Monster: return K::Battle_Monster;
    case UIUnitType::MonsterBoss: return K::Battle_MonsterBoss;
    case UIUnitType::Alliance_Minion: return K::Battle_Alliance_Minion;
    case UIUnitType::Alliance_Npc: return K::Battle_Alliance_Npc;
    default:
      GLog::LogWarning("UIType must have some type");
      return K::None;
  }
}

void GUIHUD_BattleBase::RegisterUI(const std::shared_ptr<GUnitData>& unit, UIUnitType type, bool isChange,
                                   std::function<void()> registCallBack) {
  // The frame kind reaches the frames through UnitData, not through the arguments of the base
  // call, so it is set before the base registers the unit.
  const GUIHUD_Unit::eType kind = BattleFrameType(type);
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->SetUIType(kind);
  GUIHUD_Base::RegisterUI(unit, type, isChange, std::move(registCallBack));
}

void GUIHUD_BattleBase::onShow(const ObjectArray& Param) {
  GUIHUD_Base::onShow(Param);
  // In the tutorial field the button keeps the visibility it had; the AutoSpell_Show command can
  // still reveal it.
  const bool tutorial = GMainModeMgr::IsSafe() && GMainModeMgr::Get()->IsTutorialFieldMode();
  if (GUIDoubleSprBtn* button = m_AutoSkillBtn.Get(); button && !tutorial) button->gameObject()->SetActive(true);
  ClockBegin();
  ShowObject(m_RefreshCard, false);
  ShowObject(m_NARefreshCard, false);
  AutoActive();
}

void GUIHUD_BattleBase::onClose() {
  GUIHUD_Base::onClose();
  RemoveAutoFx();
}

void GUIHUD_BattleBase::End() {
  // ClockEnd is virtual, so each HUD stops its own clock here, before the base ends. A plain
  // onClose of this class does not stop the clock.
  RemoveAutoFx();
  ClockEnd();
  GUIHUD_Base::End();
}

// Types not listed fall through silently. Derived HUDs rely on this: they call this method first
// and then handle their own types, such as ChangeRaidPhase.
void GUIHUD_BattleBase::Command(GUIHUD_Command type, const std::any& data) {
  switch (type) {
    case GUIHUD_Command::Battle_Show: SetBattleActive(true); break;
    case GUIHUD_Command::Battle_Hide: SetBattleActive(false); break;
    case GUIHUD_Command::CardRefresh: RefreshCardBtn(data); break;
    case GUIHUD_Command::UnitDataReset: ResetUI(data); break;
    case GUIHUD_Command::AutoSpell_Hide: SetVisibleAutoSpell(false); break;
    case GUIHUD_Command::AutoSpell_Show: SetVisibleAutoSpell(true); break;
    case GUIHUD_Command::ShowUI_MissionPopUp: ShowUI_MissionPopUp(); break;
    case GUIHUD_Command::ShowUI_Timmer: ShowUI_Timmer(data); break;
    case GUIHUD_Command::HideUI_MissionPopUp: HideUI_MissionPopUp(); break;
    case GUIHUD_Command::HideUI_Timmer: HideUI_Timmer(); break;
    case GUIHUD_Command::MpRegen: MpRegenUpdate(data); break;
    case GUIHUD_Command::VisibleOptionBtn: VisibleOptionBtn(data); break;
    default: break;
  }
}

// --- buttons

void GUIHUD_BattleBase::On_Exit() {
  if (GUIMgr::IsSafe()) GUIMgr::Get()->ShowUI<GUIWindowBFOption>();
}

void GUIHUD_BattleBase::On_AutoSkill() {
  // The toggle comes first because AutoActive reads the AI's running state afterwards; in the
  // other order the button would show the old state.
  GAutoSpellAiMgr::Get()->ToggleButton();
  AutoActive();
}

void GUIHUD_BattleBase::On_RefreshCard() { GTCPSender::CardReCall(); }

// --- command work

void GUIHUD_BattleBase::SetAutoLook(bool active) {
  GUIDoubleSprBtn* button = m_AutoSkillBtn.Get();
  if (!button) return;
  button->SetActive(active);
  RemoveAutoFx();  // one highlight at most: a new one replaces the running one
  if (active && GUIFxMgr::IsSafe())
    m_AutoFx = GUIFxMgr::Get()->AddFx(m_AutoWidget.Get(), kAutoSkillFx, true, false, GUIFxMgr::eZLayer::eMax);
}

// May be called repeatedly, as when onClose is followed by End: an empty handle returns at once.
// The handle is dropped even when the effect manager is gone, so no stale effect stays recorded.
void GUIHUD_BattleBase::RemoveAutoFx() {
  if (!m_AutoFx) return;
  if (GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(m_AutoFx);
  m_AutoFx.reset();
}

void GUIHUD_BattleBase::AutoActive() { SetAutoLook(GAutoSpellAiMgr::IsRunning()); }

void GUIHUD_BattleBase::SetBattleActive(bool active) {
  SetAutoLook(active);
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) {
    if (active)
      units->Show();
    else
      units->Hide();
  }
}

// At most one of the two card objects is shown. With the flag true, 2 owned cards show
// m_RefreshCard and 0 owned cards show m_NARefreshCard; with the flag false, or with empty data,
// both are hidden.
void GUIHUD_BattleBase::RefreshCardBtn(const std::any& data) {
  if (!data.has_value()) {
    ShowObject(m_RefreshCard, false);
    ShowObject(m_NARefreshCard, false);
    return;
  }
  // Without an item manager the count is 0, so a true flag then shows m_NARefreshCard.
  const int32_t owned = GItemMgr::IsSafe() ? GItemMgr::Get()->GetItemCountByTableId(RECALLCARD_ITEM) : 0;
  const bool flag = GHudValue::ToBool(data);
  if (owned > 0 && flag) {
    ShowObject(m_RefreshCard, true);
    ShowObject(m_NARefreshCard, false);
    return;
  }
  ShowObject(m_RefreshCard, false);
  ShowObject(m_NARefreshCard, owned < 1 && flag);
}

void GUIHUD_BattleBase::ResetUI(const std::any& data) {
  // The argument is the number of a UIUnitType, not of the frame kind that SetUIType takes.
  if (GUIHUD_UnitSerialize* units = UnitData.Get())
    units->ClearUnitDataByType(static_cast<UIUnitType>(GHudValue::ToInt(data)));
}

void GUIHUD_BattleBase::SetVisibleAutoSpell(bool visible) {
  if (GUIDoubleSprBtn* button = m_AutoSkillBtn.Get()) button->gameObject()->SetActive(visible);
}

void GUIHUD_BattleBase::ShowUI_MissionPopUp() {
  if (!GUIMgr::IsSafe()) return;
  // Without user data the popup begins with field 0. The id is captured by value, so the callback
  // does not depend on this function's locals.
  const int32_t field = GUserDataMgr::IsSafe() ? GUserDataMgr::Get()->GetCurrentField() : 0;
  GUIMgr::Get()->OpenUI<GUIHUD_BattleMissionPopUpWindow>(
      [field](GUIHUD_BattleMissionPopUpWindow& w) { w.Begin(field); });
}

void GUIHUD_BattleBase::ShowUI_Timmer(const std::any& data) {
  if (!GUIMgr::IsSafe()) return;
  // Converted before the window opens, so the callback carries a plain number and not a reference
  // to the caller's data.
  const float seconds = GHudValue::ToFloat(data);
  GUIMgr::Get()->OpenUI<GUIHUD_BattleTimmerWindow>([seconds](GUIHUD_BattleTimmerWindow& w) { w.Begin(seconds); });
}

void GUIHUD_BattleBase::HideUI_MissionPopUp() {
  if (GUIMgr::IsSafe()) GUIMgr::Get()->CloseUI<GUIHUD_BattleMissionPopUpWindow>(false);
}

void GUIHUD_BattleBase::HideUI_Timmer() {
  if (GUIMgr::IsSafe()) GUIMgr::Get()->CloseUI<GUIHUD_BattleTimmerWindow>(false);
}

void GUIHUD_BattleBase::MpRegenUpdate(const std::any& data) {
  // The value is handed on unconverted; unlike the other handlers, this one leaves its reading to
  // UnitData.
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->OnChangeMpRegen(data);
}

void GUIHUD_BattleBase::VisibleOptionBtn(const std::any& data) {
  ShowObject(m_btnClose, GHudValue::ToBool(data));
}
