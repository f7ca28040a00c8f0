/*
 * Connects three game settings to the presentation by filling the shared listener slots. The
 * callbacks capture nothing and look up their manager at each change.
 */
#include "presentation/PresentationHooks.h"

#include "core/GGameSetting.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/sound/GBgmMgr.h"
#include "presentation/sound/GSoundMgr.h"

void RegisterPresentationHooks() {
  GGameSetting::Listeners& listeners = GGameSetting::SettingListeners();
  listeners.depthOfField = [](bool on) {
    // IsSafe comes first so that Get is not called without a usable camera manager.
    if (GGameCameraManager::IsSafe()) GGameCameraManager::Get()->SetDOFFx(on);
  };
  listeners.bgmSound = [](bool on) {
    GBgmMgr* bgm = GBgmMgr::Get();
    if (!bgm) return;
    // The two orders mirror each other, so TogglePlay runs while the music is enabled in both
    // cases.
    if (on) {
      bgm->SetEnable(true);
      bgm->TogglePlay(true);
    } else {
      bgm->TogglePlay(false);
      bgm->SetEnable(false);
    }
  };
  listeners.effectSound = [](bool on) {
    if (GSoundMgr* sounds = GSoundMgr::Get()) sounds->SetEnable(on);
  };
}
