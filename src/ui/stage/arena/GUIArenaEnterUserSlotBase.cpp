/*
 * Draws one arena participant, first as unknown while the search runs, then as ready. Initialize
 * sets the search text, an empty gauge, the portrait control and the placeholder name; either
 * SetInfo overload then changes the status, fills the gauge and shows portrait, name and numbers.
 * Initialize has to come first, because it prepares the gauge and portrait path SetInfo uses. End
 * clears the gauge and closes the portrait.
 */
#include "ui/stage/arena/GUIArenaEnterUserSlotBase.h"

#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/protocol/GPlayerData.h"
#include "stage/entry/GArenaMgr.h"

namespace {
// Amount that counts as a full gauge: InitGauge starts at 0 of 100 and ReadyGauge sets 100 of 100.
constexpr int kGaugeFull = 100;
constexpr float kGaugeTime = 2.0f;

void SetText(const engine::Ref<GUIKavraFont>& label, const std::string& text) {
  if (GUIKavraFont* l = label.Get()) l->SetText(text);
}
}  // namespace

void GUIArenaEnterUserSlotBase::Initialize() {
  SetStatusLabel(GArenaUserType::Find);
  InitGauge();
  PortraitInit();
  ResetUI();
}

// The score comes from GArenaMgr's own league score, not from pData, so this overload suits the
// local player; the other one takes the score as an argument.
void GUIArenaEnterUserSlotBase::SetInfo(const GPlayerData& pData) {
  SetStatusLabel(GArenaUserType::Ready);
  ReadyGauge();
  ShowIcon(pData.AvatarArmor, pData.Job, pData.Level);
  SetText(Name, pData.Name);
  if (GUIKavraFont* power = AttakPower.Get()) power->SetText(Type_UIGameString::Mode_Arena_Ready_CombatPower, pData.CombatPoint);
  if (GUIKavraFont* score = ArenaScore.Get())
    score->SetText(Type_UIGameString::Mode_Arena_Score, GArenaMgr::Get()->GetMyLeagueScore());
}

void GUIArenaEnterUserSlotBase::SetInfo(const std::string& name, int level, int job, int avatarArmor, int attackPower,
                                        int arenaScore) {
  SetStatusLabel(GArenaUserType::Ready);
  ReadyGauge();
  ShowIcon(avatarArmor, job, level);
  SetText(Name, name);
  if (GUIKavraFont* power = AttakPower.Get()) power->SetText(Type_UIGameString::Mode_Arena_Ready_CombatPower, attackPower);
  if (GUIKavraFont* score = ArenaScore.Get()) score->SetText(Type_UIGameString::Mode_Arena_Score, arenaScore);
}

void GUIArenaEnterUserSlotBase::End() {
  m_Gauge.ClearGauge(this);
  m_PortraitUICtrl.Close();
}

// Any type other than Find gets the ready text.
void GUIArenaEnterUserSlotBase::SetStatusLabel(GArenaUserType type) {
  if (GUIKavraFont* label = EntranceStatusLabel.Get())
    label->SetText(type == GArenaUserType::Find ? Type_UIGameString::Mode_Arena_Ready_SearchGrade
                                                : Type_UIGameString::Mode_Arena_Ready_ReadyGrade);
}

void GUIArenaEnterUserSlotBase::InitGauge() {
  // Cleared before the widget check, so a repeated Initialize does not stack a second gauge on the
  // first.
  m_Gauge.ClearGauge(this);
  engine::Widget* bar = GaugeSprite.Get();
  if (!bar) return;
  m_Gauge.AddGaugeForLevel(bar, MaxGaugeWidthSize, 1, 1, kGaugeFull, kGaugeTime, nullptr, false);
  m_Gauge.SetMaterialCount2(0, 0);
  m_Gauge.SetGauge2(this, -1);
}

void GUIArenaEnterUserSlotBase::ReadyGauge() {
  // There is nothing to fill when InitGauge added no gauge, for example because GaugeSprite is
  // unset.
  if (m_Gauge.m_GaugeInfo.empty()) return;
  m_Gauge.SetMaterialCount2(kGaugeFull, 0);
  m_Gauge.SetGauge2(this, -1);
}

void GUIArenaEnterUserSlotBase::PortraitInit() {
  m_PortraitUICtrl.Initialize(1);
  m_PortraitPath = GUIPrefab_Ctrl::GetPath(GUIPrefab_Base::eType::Face_Player_SmallCircle);
  // The placeholder stays hidden until ShowIcon has a portrait to put under it.
  if (engine::Widget* dummy = m_PortraitDummy.Get()) dummy->gameObject()->SetActive(false);
}

void GUIArenaEnterUserSlotBase::ShowIcon(int armour, int job, int level) {
  engine::Widget* dummy = m_PortraitDummy.Get();
  if (!dummy) return;
  dummy->gameObject()->SetActive(true);
  // The array carries untyped values, so their order and types are a contract with the portrait:
  // armour, job, a flag, level. Swapping two of the ints would still compile.
  m_PortraitUICtrl.Show(m_PortraitPath, dummy->gameObject(), false,
                        ObjectArray{armour, job, false, level});
}

// Blanks the numbers as well as the name, so nothing of an earlier participant remains during the
// next search.
void GUIArenaEnterUserSlotBase::ResetUI() {
  SetText(Name, GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::Mode_Arena_Ready_Unknown));
  SetText(AttakPower, "");
  SetText(ArenaScore, "");
}
