/*
 * Fills the duel's labels from the record handed over by SetNext, then lets the text base slide
 * the frame in and show the win or loss decoration.
 */
#include "ui/stage/battleresult/GUIBattleResult_PvP.h"

#include <utility>

#include <string>

#include "masterdata/store/GLocalizeMgr.h"

namespace {
void Set(const engine::Ref<GUIKavraFont>& label, const std::string& text) {
  if (GUIKavraFont* l = label.Get()) l->SetText(text);
}
}  // namespace

void GUIBattleResult_PvP::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // Taken out of m_Next, so a later show cannot reuse this record.
  const GResultFrameShow<NDPvpResult> next = std::exchange(m_Next, {});
  Begin(next.Record(), next.stepTime);
}

// Without a record the frame is still reset and slides in, but no text is set and no decoration
// shown.
void GUIBattleResult_PvP::Begin(const NDPvpResult* data, float stepTime) {
  ResetUI();
  if (data) {
    GLocalizeMgr* text = GLocalizeMgr::Get();
    using S = Type_UIGameString;
    Set(KeepWin, text->FormatByUIString(S::Mode_Duel_Result_PresentStreakWinScore, data->KeepWin));
    Set(MaxKeepWin, text->FormatByUIString(S::Mode_Duel_Result_MaxStreakWinScore, data->MaxKeepWin));
    Set(Record, text->FormatByUIString(S::Mode_Duel_Result_RecordScore, data->Win, data->Lose));
    Set(Rate, text->FormatByUIString(S::Mode_Duel_Result_WinPercentageScore, GUIBattleResultText::Rate(data->Win, data->Lose)));
    Set(GainScore, std::to_string(data->GainScore));
  }
  SlideIn();
  if (data) ShowDeco(data->IsWin, stepTime);
}
