/*
 * Shows a league change and closes itself. Begin resets the frame, fills it from the league
 * tables, then fades and slides it in and starts the step timer. A touch or the timer leads to
 * OnExit, whose fade-out ends in OnEnd. A missing record or table row goes straight to OnEnd.
 */
#include "ui/stage/battleresult/GUIBattleResult_Pve_LeagueChange.h"

#include <utility>

#include "core/GLog.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "masterdata/enumtables/DBC_Type_League.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_ArenaLeague.h"
#include "world/animation/GAnimCurveMgr.h"

namespace {
constexpr float kFade = 1.0f;
void Set(const engine::Ref<GUIKavraFont>& label, const std::string& text) {
  if (GUIKavraFont* l = label.Get()) l->SetText(text);
}
}  // namespace

void GUIBattleResult_Pve_LeagueChange::onShow(const ObjectArray& Param) {
  // ResetUI does not clear this flag; left set, it would make OnExit ignore every touch and the
  // timer.
  IsEnding = false;
  GUIWndBase::onShow(Param);
  const GResultFrameShow<NDArenaResult> next = std::exchange(m_Next, {});
  Begin(next.Record(), next.stepTime);
}

// Puts back the plain touch text, which SetData may replace, so it has to run first.
void GUIBattleResult_Pve_LeagueChange::ResetUI() {
  IsEnd = false;
  m_Timer.Stop();
  Set(ExitLabel, GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Mode_Arena_PopUp_ScreenTouch));
}

// Looks up all rows before touching a widget; false makes Begin close the frame.
bool GUIBattleResult_Pve_LeagueChange::SetData(const NDArenaResult& data) {
  const DBC_ArenaLeague* oldRow = DBC_ArenaLeague::GetById(data.OldLeague);
  const DBC_ArenaLeague* newRow = DBC_ArenaLeague::GetById(data.NewLeague);
  const DBC_Type_League* type = newRow ? DBC_Type_League::GetById(newRow->LeagueDetail) : nullptr;
  if (!oldRow || !newRow || !type) {
    GLog::LogWarning("[T]Error battleresult leageChange DB is null");
    return false;
  }
  GLocalizeMgr* text = GLocalizeMgr::Get();
  // Only a new best league earns the reward text: best 3 to 4 does, climbing back to an earlier
  // best does not.
  if (data.OldMaxLeague < data.NewMaxLeague)
    Set(ExitLabel, text->FormatByUIString(Type_UIGameString::Mode_Arena_Result_PopUp_Reward));
  if (engine::Sprite* icon = LeagueIcon.Get()) icon->SetSpriteName(type->LeagueIcon);
  if (engine::Sprite* icon = LeagueNumIcon.Get()) icon->SetSpriteName(type->LeagueNumIcon);
  // A higher row ID counts as the better league: 5 to 4 reads as a fall, 4 to 5 as a rise.
  const Type_UIGameString comment = oldRow->ID > newRow->ID ? Type_UIGameString::Mode_Arena_Result_PopUp_FallLeague
                                                            : Type_UIGameString::Mode_Arena_Result_PopUp_RiseLeague;
  Set(CommentLabel, text->FormatByUIString(comment, type->Name()));
  return true;
}

// Both fades play the same tween forward; only the curve differs. Without a tween, a closing fade
// closes at once.
void GUIBattleResult_Pve_LeagueChange::Fade(int curveType, bool closeAtEnd) {
  engine::TweenAlpha* tween = Tween.Get();
  if (!tween) {
    if (closeAtEnd) OnCloseWindow();
    return;
  }
  const engine::AnimationCurve* curve =
      GAnimCurveMgr::IsSafe() ? GAnimCurveMgr::Get()->GetData(static_cast<GAnimCurveMgr::eType>(curveType)) : nullptr;
  if (curve) tween->curve = [curve](float t) { return curve->Evaluate(t); };
  tween->duration = kFade;
  // Drops the closing callback of an earlier fade-out, which would otherwise close the frame at
  // the end of the next fade-in.
  tween->ClearOnFinished();
  if (closeAtEnd) tween->SetOnFinished([this] { OnCloseWindow(); });
  tween->ResetToBeginning();
  tween->SetEnabled(true);
  tween->PlayForward();
}

void GUIBattleResult_Pve_LeagueChange::Begin(const NDArenaResult* data, float stepTime) {
  ResetUI();
  if (!data || !SetData(*data)) {
    if (!data) GLog::LogWarning("[T]Error battleresult leageChange DB is null");
    OnEnd();
    return;
  }
  Fade(static_cast<int>(GAnimCurveMgr::eType::Linear), false);
  engine::Transform* t = transform();
  engine::Tweens::Kill(t);
  // Starts 1280 units to the right and arrives after 0.3 s, while the fade is still running.
  t->SetLocalPosition(engine::Vector3{1280, 0, 0});
  engine::Tweens::LocalMove(t, engine::Vector3{0, 0, 0}, 0.3f);
  m_Timer.Start(stepTime);
}

void GUIBattleResult_Pve_LeagueChange::OnEnd() {
  CloseWindow(false);
  IsEnd = true;
}

void GUIBattleResult_Pve_LeagueChange::OnExit() {
  // Further touches during the fade-out must not restart it.
  if (IsEnding) return;
  IsEnding = true;
  Fade(static_cast<int>(GAnimCurveMgr::eType::InverseLinear), true);
}

void GUIBattleResult_Pve_LeagueChange::onUpdate() {
  GUIWndBase::onUpdate();
  if (m_Timer.IsStart() && m_Timer.IsFinish()) {
    m_Timer.Stop();
    OnExit();
  }
}

bool GUIBattleResult_Pve_LeagueChange::onSelect(engine::GameObject* go, bool bSelect) {
  // Only a touch on this window's own objects closes it.
  if (bSelect && go && go->transform()->IsChildOf(transform())) OnExit();
  return true;
}
