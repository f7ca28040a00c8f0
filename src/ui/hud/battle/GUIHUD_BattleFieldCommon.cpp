/*
 * Animates the HUD groups into place and runs the play clock, with an extra count-down window for
 * Defence stages. BeginGUITween starts the slides and may request the count-down by a HUD command;
 * onClose stops the slides and closes that window again.
 */
#include "ui/hud/battle/GUIHUD_BattleFieldCommon.h"

#include "engine/tween/Tweens.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/types/Type_StageMission.h"
#include "player/GUserDataMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/GUIClock.h"
#include "ui/hud/battle/GUIHUD_BattleTimmerWindow.h"

void GUIHUD_BattleFieldCommon::SlideIn(const engine::Ref<engine::GameObject>& group, const engine::Vector3& from,
                                       float toX) {
  engine::GameObject* go = group.Get();
  if (!go) return;
  engine::Transform* t = go->transform();
  // Only x is animated; y and z stay as in `from`. The avatar group, for example, goes from (-600,
  // 111, 0) to (-125, 111, 0) in one second.
  t->SetLocalPosition(from);
  engine::Tweens::LocalMove(t, engine::Vector3(toX, from.y, from.z), kSlideSeconds);
}

void GUIHUD_BattleFieldCommon::StopSlide(const engine::Ref<engine::GameObject>& group) {
  if (engine::GameObject* go = group.Get()) engine::Tweens::Kill(go->transform(), false);
}

void GUIHUD_BattleFieldCommon::HideCountDown() {
  // The visibility test makes repeated calls harmless: ClockEnd and onClose both come here, and no
  // command is sent once the window is hidden.
  if (GUIMgr::IsSafe() && GUIMgr::Get()->IsVisible<GUIHUD_BattleTimmerWindow>())
    GHUDMgr::Get()->Command(GUIHUD_Command::HideUI_Timmer);
}

void GUIHUD_BattleFieldCommon::BeginGUITween() {
  SlideIn(m_AvatarHUD, {-600, 111, 0}, -125);
  SlideIn(m_PartyHUD, {-600, -17, 0}, -274);
  SlideIn(m_MenuHUD, {860, 145, 0}, 284);
  const int32_t fieldId = GUserDataMgr::IsSafe() ? GUserDataMgr::Get()->GetCurrentField() : 0;
  const DBC_Field* field = DBC_Field::GetById(fieldId);
  // A missing field row counts as a stage without a count-down.
  if (field && field->StageMissionType == static_cast<int32_t>(Type_StageMission::Defence))
    GHUDMgr::Get()->Command(GUIHUD_Command::ShowUI_Timmer, GHUDMgr::Get()->CurModeInitTime());
}

void GUIHUD_BattleFieldCommon::ClockBegin() {
  // Counting starts from the time already accrued, not from zero.
  if (GUIClock* clock = m_Timer.Get()) clock->ClockStart(GHUDMgr::Get()->GetAccruedTime(), false);
}

void GUIHUD_BattleFieldCommon::ClockEnd() {
  if (GUIClock* clock = m_Timer.Get()) clock->ClockEnd();
  HideCountDown();
}

void GUIHUD_BattleFieldCommon::onClose() {
  GUIHUD_BattleBase::onClose();
  HideCountDown();
  StopSlide(m_AvatarHUD);
  StopSlide(m_PartyHUD);
  StopSlide(m_MenuHUD);
}
