/*
 * Runs a preloaded cinema for as long as the state lasts. PreLoadCinema names the scene ahead of
 * time, the begin looks the timeline up by m_CutsceneID and keeps it in m_Cutscene, and the end
 * stops that same timeline.
 */
#include "stage/phase/Seq_CinemaScene.h"

#include "cards/hand/GHandWindows.h"
#include "combat/battle/GBattleControl.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/sound/GBgmMgr.h"
#include "stage/GStageWindows.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "startup/GSceneSettingMgr.h"

namespace Phase {

namespace {
constexpr int kCameraOrder = 50;
}  // namespace

void Seq_CinemaScene::OnStateBegin() {
  GHandWindows& hand = GHandWindows::Get();
  hand.OnResetCard();
  hand.SetTouchEnable(false);
  hand.OnVisible(false);
  if (GBgmMgr* bgm = GBgmMgr::Get()) bgm->Pause(true);
  GSceneSettingMgr* scenes = GSceneSettingMgr::Get();
  if (scenes) scenes->SetCutSceneEnvironment();
  // A missing manager or a null answer leaves the ref empty. Fade, playback and camera are then
  // skipped, while the hand, music and targeting are still set aside, which is why the end brings
  // those back without asking for a cinema.
  m_Cutscene.Reset(scenes ? scenes->GetCinemaCutScene(m_CutsceneID) : nullptr);
  if (engine::Cutscene* cinema = m_Cutscene.Get()) {
    GStageWindows::Get().FadeScreenIn(2.0f);
    cinema->gameObject()->SetActive(true);
    // The camera is switched off under this step's object, and the end restores it with the same
    // object.
    if (GGameCameraManager* camera = GGameCameraManager::Get()) camera->SetEnableCamera(false, gameObject(), kCameraOrder);
    cinema->Play();
  }
  GHandWindows::Get().OnCutSceneStart();
  if (GBattleControl::IsSafe()) GBattleControl::Get()->SetControlPause();
}

void Seq_CinemaScene::OnStateEnd() {
  GStageWindows::Get().FadeScreenInForcibly(1.0f);
  if (GBgmMgr* bgm = GBgmMgr::Get()) bgm->Pause(false);
  if (GSceneSettingMgr* scenes = GSceneSettingMgr::Get()) scenes->SetSceneEnvironment();
  if (engine::Cutscene* cinema = m_Cutscene.Get()) {
    cinema->gameObject()->SetActive(false);
    cinema->Stop();
    if (GGameCameraManager* camera = GGameCameraManager::Get()) camera->RestoreCameraStete(gameObject());
  }
  m_Cutscene.Reset();
  GHandWindows& hand = GHandWindows::Get();
  hand.OnCutSceneEnd();
  if (GBattleControl::IsSafe()) GBattleControl::Get()->SetControlRelease();
  // Touch and visibility are set to on, not put back to what they were before the begin.
  hand.SetTouchEnable(true);
  hand.OnVisible(true);
}

void Seq_CinemaScene::PreLoadCinema() { GPhaseFrameMgr::Get()->AddPreLoadScene(m_SceneName); }

}  // namespace Phase
