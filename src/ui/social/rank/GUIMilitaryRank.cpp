/*
 * Draws the military-rank page and takes a grow from its button to the rank-up effect. The player
 * record and a server answer both pass through SetMilitaryAbility, which sets m_Data, the row the
 * confirm steps read later. A grow goes from OnConfirm through OnConfirmStep2 to the server. When
 * the answer carries a new grade, the draw stops half way and the RankUp coroutine completes it
 * later from the player record. EndRankUp breaks that coroutine off, on close or before a new one
 * starts.
 */
#include "ui/social/rank/GUIMilitaryRank.h"

#include <algorithm>

#include "core/GFormat.h"
#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "masterdata/enumtables/DBC_Type_Ability.h"
#include "masterdata/enumtables/DBC_Type_MilitaryRank.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_MilitaryRank.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/records/QuestMessages.h"
#include "presentation/sound/GBgmMgr.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/rank/GUIMilitaryRankSlot.h"
#include "ui/social/rank/GUIMilitaryRank_GrowRank.h"
#include "ui/social/rank/GUIWindowMilitaryRank.h"
#include "ui/social/rank/GUIWindowMilitaryRank_Explain.h"
#include "ui/social/rank/GUIWindowMilitaryRank_GrowRank.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUIPolygons.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "world/avatar/GAvatar.h"

namespace {

// Longer than the whole rank-up, which takes about 3 + 1.25 = 4.25 s, so touches stay blocked
// until the effect is gone.
constexpr float kTouchBlockSeconds = 5;
constexpr float kResultDelay = 3;
constexpr float kEffectTail = 1.25f;
constexpr int32_t kLastRankOrder = 20;

int32_t AbilityValue(const GPlayerData& p, Type_Ability type) {
  switch (type) {
    case Type_Ability::Strength: return p.MilStrength;
    case Type_Ability::Intelligence: return p.MilIntelligence;
    case Type_Ability::Vitality: return p.MilVitality;
    case Type_Ability::Wisdom: return p.MilWisdom;
    case Type_Ability::Concentration: return p.MilConcentration;
    default: return 0;
  }
}

const DBC_MilitaryRank* RankOfOrder(int32_t order) {
  return DBC_MilitaryRank::First([order](const DBC_MilitaryRank& r) { return r.RankOrder == order; });
}

std::string RankName(const DBC_MilitaryRank* rank) {
  const DBC_Type_MilitaryRank* type = rank ? DBC_Type_MilitaryRank::GetById(rank->MilitaryRankName) : nullptr;
  return type ? type->Name() : std::string();
}

void SetText(const engine::Ref<GUIKavraFont>& label, const std::string& text) {
  if (GUIKavraFont* l = label.Get()) l->SetText(text);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

std::string NumberText(float value) { return GFormat::Format("{0}", value); }

void ConfirmBox(const std::string& text) {
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get()) box->Show(MessageBoxType::Only_OK, "확인", text);
}

}  // namespace

void GUIMilitaryRank::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  isFirstOpen = true;
  LoadRanks();
  SetMilitaryAbility(nullptr);
}

void GUIMilitaryRank::onClose() {
  GUIWndBase::onClose();
  // A page closed before its rank-up result showed gives the music back.
  EndRankUp(m_PausedMusic);
}

void GUIMilitaryRank::Begin(const NDMilitaryGrow& data) {
  LoadRanks();
  SetMilitaryAbility(&data);
}

void GUIMilitaryRank::ShowGrowth(const NDMilitaryGrow& data) {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (!ui) return;
  // The answer is copied into the callback, so it does not rely on the caller's object. Begin
  // comes after onShow because the page's onShow draws from the player record and would replace
  // the answer's numbers.
  ui->OpenUI<GUIWindowMilitaryRank>([data](GUIWindowMilitaryRank& wnd) {
    wnd.onShow({});
    if (GUIMilitaryRank* page = wnd.GetChildWnd<GUIMilitaryRank>()) page->Begin(data);
  });
}

void GUIMilitaryRank::LoadRanks() {
  m_Datas = DBC_MilitaryRank::Select();
  std::reverse(m_Datas.begin(), m_Datas.end());
}

// With a cap of 20, the value 5 gives 0.25 and 20 gives 1. Missing values start at 0 and end at
// 0.1 like a real 0; surplus ones are ignored.
std::vector<float> GUIMilitaryRank::Weights(const std::vector<float>& values, int32_t maxGrade) {
  std::vector<float> weights(5, 0.0f);
  for (size_t i = 0; i < weights.size() && i < values.size(); ++i)
    weights[i] = maxGrade > 0 ? values[i] / static_cast<float>(maxGrade) : 0.0f;
  for (float& w : weights)
    if (w == 0.0f) w = 0.1f;
  return weights;
}

// Null data means the player record; without that either, the page stays as it was. An answer with
// a changed grade starts the rank-up and returns before the list is filled, which RankUp's later
// call with null makes up for.
void GUIMilitaryRank::SetMilitaryAbility(const NDMilitaryGrow* data) {
  const GPlayerData* me = GAvatar::FindPlayerData();
  if (!data && !me) return;
  int32_t grade = 0, previous = 0, points = 0;
  // The chart weights, the button checks and the labels below pick values by index in this order,
  // so a change must be made in all of them.
  std::vector<float> values(5, 0.0f);  // Strength, Vitality, Wisdom, Concentration, Intelligence
  if (data) {
    grade = data->NewGrade;
    previous = data->Grade;
    points = data->MilPoint;
    // Abilities the answer leaves out count 0.
    if (data->MilAbilitys)
      for (size_t i = 0; i < values.size() && i < data->MilAbilitys->size(); ++i)
        values[i] = static_cast<float>((*data->MilAbilitys)[i]);
  } else {
    grade = previous = me->MilGrade;
    points = me->MilPoint;
    values = {static_cast<float>(me->MilStrength), static_cast<float>(me->MilVitality),
              static_cast<float>(me->MilWisdom), static_cast<float>(me->MilConcentration),
              static_cast<float>(me->MilIntelligence)};
  }

  // The row shown has the order grade + 1: grade 4 shows order 5 and names order 6 as the next.
  // When that row does not exist, the row of the grade itself is shown with every grow button off.
  const DBC_MilitaryRank* current = RankOfOrder(grade + 1);
  if (!current) {
    current = RankOfOrder(grade);
    if (!current) {
      GLog::LogWarning("[MilitaryRank] Table Error");
      return;
    }
    for (auto* on : {&Btn_Str_On, &Btn_Int_On, &Btn_Con_On, &Btn_Wis_On, &Btn_Vit_On}) SetActive(*on, false);
    for (auto* off : {&Btn_Str_Off, &Btn_Int_Off, &Btn_Con_Off, &Btn_Wis_Off, &Btn_Vit_Off}) SetActive(*off, true);
  }
  m_Data = current;
  SetText(NextRankName, RankName(RankOfOrder(grade + 2)));
  if (DBC_Type_MilitaryRank::GetById(m_Data->MilitaryRankName)) SetText(CurRankName, RankName(m_Data));

  // If the table ends at order 20, grade 20 has just had its buttons turned off above; a cap check
  // here could turn some on again.
  if (m_Data->RankOrder != kLastRankOrder) {
    const float cap = static_cast<float>(m_Data->MaxGrade);
    const auto looks = [cap](float value, engine::Ref<engine::GameObject>& on, engine::Ref<engine::GameObject>& off) {
      SetActive(on, value < cap);
      SetActive(off, value >= cap);
    };
    looks(values[0], Btn_Str_On, Btn_Str_Off);
    looks(values[1], Btn_Vit_On, Btn_Vit_Off);
    looks(values[2], Btn_Wis_On, Btn_Wis_Off);
    looks(values[3], Btn_Con_On, Btn_Con_Off);
    looks(values[4], Btn_Int_On, Btn_Int_Off);
  }
  SetText(RankPoint, std::to_string(points));
  SetText(Abi_Str, NumberText(values[0]));
  SetText(Abi_Vit, NumberText(values[1]));
  SetText(Abi_Wis, NumberText(values[2]));
  SetText(Abi_Con, NumberText(values[3]));
  SetText(Abi_Int, NumberText(values[4]));

  if (data && data->NewGrade != data->Grade) {
    if (GUIMgr::IsSafe()) GUIMgr::Get()->BlockTouchEventBySecond(kTouchBlockSeconds);
    // Stops an earlier rank-up still running, so that two never overlap. The music is not resumed
    // because the new one pauses it anyway.
    EndRankUp(false);
    m_RankUp = StartCoroutine(RankUp(m_Data));
    SetPentagon(std::vector<float>(5, 1.0f));
    return;
  }
  SetPentagon(Weights(values, m_Data->MaxGrade));
  // Cleared only after SetPentagon has read it.
  isFirstOpen = false;
  // The list is reversed, so the index counts from the end: with 20 rows of rising order and grade
  // 4 it is 20 - 4 - 1 = 15, the row of order 5.
  if (GUIScrollView* list = m_ScrollView.Get()) {
    const int count = static_cast<int>(m_Datas.size());
    list->SetScrollItem(
        count, [this](engine::GameObject* row, int wrap, int real) { ChangeScroll(row, wrap, real); },
        TypeScollReset::Index, count - grade - 1);
  }
}

void GUIMilitaryRank::SetPentagon(const std::vector<float>& weights) {
  if (GUIPolygons* chart = m_PentagonBG.Get()) {
    chart->SetPolygonCount(5, isFirstOpen, &weights);
    chart->MarkAsChanged();
  }
}

void GUIMilitaryRank::ChangeScroll(engine::GameObject* rowObject, int /*wrapIndex*/, int realIndex) {
  GUIMilitaryRankSlot* slot = rowObject ? rowObject->GetComponent<GUIMilitaryRankSlot>() : nullptr;
  if (!slot) return;
  const bool inside = realIndex >= 0 && realIndex < static_cast<int>(m_Datas.size());
  // Null makes the slot clear its marks but keep its old icon and texts.
  slot->SetInfo(inside ? m_Datas[static_cast<size_t>(realIndex)] : nullptr);
}

// The choice is stored before the box opens because OnConfirmStep2 reads it when OK is pressed.
// Points are not checked until that second step, so the question appears even when they fall
// short.
void GUIMilitaryRank::OnConfirm(Type_Ability type) {
  m_SelectType = type;
  const GPlayerData* me = GAvatar::FindPlayerData();
  if (!me || !m_Data) return;
  if (AbilityValue(*me, type) >= m_Data->MaxGrade) {
    ConfirmBox("[T]스탯이 최대치입니다");
    return;
  }
  if (me->MilGrade >= DBC_MilitaryRank::RawCount()) return;
  const DBC_Type_Ability* ability = DBC_Type_Ability::GetById(static_cast<int32_t>(type));
  const std::string text = GLocalizeMgr::Get()->FormatByUIString(
      Type_UIGameString::MilitaryRank_RankReinforcePopUp_Contents, m_Data->RequirePoint,
      ability ? ability->Name() : std::string());
  // The page can be gone when the box is answered, so the callback holds a reference it can test
  // instead of a bare this.
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::OK_Cancel, "확인", text,
              [self = engine::Ref<GUIMilitaryRank>(this)] {
                if (GUIMilitaryRank* page = self.Get()) page->OnConfirmStep2();
              });
}

void GUIMilitaryRank::OnConfirmStep2() {
  // Read afresh, since the player record may have changed while the box was open.
  const GPlayerData* me = GAvatar::FindPlayerData();
  if (!me || !m_Data) return;
  if (me->MilPoint < m_Data->RequirePoint) {
    ConfirmBox(GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::MilitaryRank_PointShortagePopUp_Contents));
    return;
  }
  const int32_t ability = static_cast<int32_t>(m_SelectType);
  if (ability >= 1 && ability <= 5) GTCPSender::MilitaryRankUp(m_SelectType);
}

void GUIMilitaryRank::ExplainRank() {
  if (GUIMgr::IsSafe()) GUIMgr::Get()->ShowUI<GUIWindowMilitaryRank_Explain>();
}

// The row comes in as an argument, so a redraw during the wait cannot change which rank the result
// shows.
engine::Routine GUIMilitaryRank::RankUp(const DBC_MilitaryRank* rank) {
  if (GBgmMgr::IsSafe()) GBgmMgr::Get()->Pause(true);
  m_PausedMusic = true;
  if (GSoundMgr::IsSafe())
    m_Sound.Reset(GSoundMgr::Get()->Play(GPathUtil::Get()->BuildSoundUI("SO_Ui_MilitaryRank_Effect_01"), false, -1.0f));
  m_Fx = GUIFxMgr::Get()->AddFx(EffectCreatePos.Get(), "EF_UI_HUD_Rank_Frame", true, false, GUIFxMgr::eZLayer::eTop);
  co_await engine::WaitForSeconds{kResultDelay};
  if (GUIMgr::IsSafe()) {
    m_PausedMusic = false;  // the result gives it back when it is left
    GUIMgr::Get()->OpenUI<GUIWindowMilitaryRank_GrowRank>([rank](GUIWindowMilitaryRank_GrowRank& w) { w.Begin(rank); });
  }
  // Null selects the player record, a path that cannot start another rank-up.
  LoadRanks();
  SetMilitaryAbility(nullptr);
  co_await engine::WaitForSeconds{kEffectTail};
  // The coroutine is about to end, so its handle is dropped and a later EndRankUp does not try to
  // stop it.
  m_RankUp = {};
  ClearRankUpEffect();
}

// With false, the pause and m_PausedMusic stay as they are, ready for a restart. onClose passes
// the field itself: true until the result opens, false afterwards, when leaving the result resumes
// the music.
void GUIMilitaryRank::EndRankUp(bool resumeMusic) {
  if (m_RankUp) StopCoroutine(m_RankUp);
  m_RankUp = {};
  ClearRankUpEffect();
  if (resumeMusic && GBgmMgr::IsSafe()) GBgmMgr::Get()->Pause(false);
  if (resumeMusic) m_PausedMusic = false;
}

// Serves both the normal end and a break-off, and does nothing when no effect or sound is held.
// Both handles are dropped even if their manager is already gone.
void GUIMilitaryRank::ClearRankUpEffect() {
  if (m_Fx && GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(m_Fx);
  m_Fx.reset();
  if (engine::AudioSource* sound = m_Sound.Get(); sound && GSoundMgr::IsSafe()) GSoundMgr::Get()->Stop(sound);
  m_Sound.Reset(nullptr);
}
