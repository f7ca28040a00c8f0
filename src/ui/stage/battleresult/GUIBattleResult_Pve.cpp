/*
 * Fills the arena's labels from the record handed over by SetNext, between the text base's
 * slide-in and its win or loss decoration.
 */
#include "ui/stage/battleresult/GUIBattleResult_Pve.h"

#include <utility>

#include <string>

#include "masterdata/store/GLocalizeMgr.h"

namespace {
void Set(const engine::Ref<GUIKavraFont>& label, const std::string& text) {
  if (GUIKavraFont* l = label.Get()) l->SetText(text);
}
}  // namespace

void GUIBattleResult_Pve::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // The local keeps the record alive while Begin reads it through a pointer; m_Next is left empty
  // for the next show.
  const GResultFrameShow<NDArenaResult> next = std::exchange(m_Next, {});
  Begin(next.Record(), next.stepTime);
}

// A null record ends after the slide-in, so no text is set and ShowDeco, which takes the step
// time, is not reached.
void GUIBattleResult_Pve::Begin(const NDArenaResult* data, float stepTime) {
  ResetUI();
  SlideIn();
  if (!data) return;
  GLocalizeMgr* text = GLocalizeMgr::Get();
  using S = Type_UIGameString;
  Set(CurKeepWin, text->FormatByUIString(S::Mode_Arena_Result_PresentStreakWinScore, data->KeepWin));
  Set(MaxKeepWin, text->FormatByUIString(S::Mode_Arena_Result_MaxStreakWinScore, data->MaxKeepWin));
  Set(Record, text->FormatByUIString(S::Mode_Arena_Result_RecordScore, data->Win, data->Lose));
  Set(WinRate, text->FormatByUIString(S::Mode_Arena_Result_WinPercentageScore, Rate(data->Win, data->Lose)));
  Set(GainArenaScore, std::to_string(data->GainScore));
  Set(GuildPoint, std::to_string(data->GainGuildPoint));
  Set(ArenaScore, std::to_string(data->Score));
  ShowDeco(data->IsWin, stepTime);
}
