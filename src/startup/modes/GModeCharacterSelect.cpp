/*
 * Loads the lobby through a task group and picks the select or creation window from the user's
 * character list. OnBegin switches the camera off, queues the steps and raises the detail bias;
 * the group's finish callback opens the window and reports the begin. OnEnd restores the bias and
 * the camera before it reports.
 */
#include "startup/modes/GModeCharacterSelect.h"

#include "account/GTapjoyMgr.h"
#include "core/GTaskMgr.h"
#include "engine/render/QualitySettings.h"
#include "net/protocol/records/LoginMessages.h"
#include "player/GUserDataMgr.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/effects/GEffectMgr.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GMainModeMgr.h"
#include "startup/GSceneSettingMgr.h"
#include "startup/modes/GTask_AssetBundleLoadingField.h"
#include "startup/GStartupWindows.h"
#include "tutorial/GTutorialFrameMgr.h"
#include "net/GGameEvents.h"

namespace {
// Switching the camera off and restoring it both pass this object, so the two calls have to keep
// naming the same one.
engine::GameObject* ModeManagerObject() {
  GMainModeMgr* mgr = GMainModeMgr::Get();
  return mgr ? mgr->gameObject() : nullptr;
}
}  // namespace

void GModeCharacterSelect::OnBegin(const std::any& customData) {
  GModeGameBase::OnBegin(customData);
  if (GGameCameraManager::IsSafe()) GGameCameraManager::Get()->SetEnableCamera(false, ModeManagerObject(), 0);
  GTaskGroup* group = GTaskMgr::Get()->MakeTaskGroup(kGroupName, GStartupWindows::Get().LoadingPageProgress());
  // Without a group no finish callback runs and nothing reports the begin, so the mode change
  // stays open.
  if (!group) return;
  group->Begin();
  group->AddTaskAtLast(std::make_shared<GTask_AssetBundleLoadingField>(0, eModeType::CharacterSelect));
  group->AddTaskAtLast(FunctionTask([this] { ClearData(); }));
  group->AddTaskAtLast(FunctionTask([this] { GModeGameBase::PreLoadUI(); }));
  group->AddTaskAtLast(FunctionTask([this] { PreInGameTutorial(); }));
  group->Play([this] { OnTaskComplete(); });
  // The old bias has to be read before the new one is written; in the other order 10 would be
  // saved and OnEnd would restore 10.
  m_OldLodBias = engine::QualitySettings::lodBias();
  engine::QualitySettings::SetLodBias(m_LobbyLodBias);
}

void GModeCharacterSelect::ClearData() {
  if (GMainModeMgr* mgr = GMainModeMgr::Get()) mgr->CleanupRes();
}

void GModeCharacterSelect::PreInGameTutorial() { Tutorial::GTutorialFrameMgr::Get()->PreLoad(kInGameTutorial); }

void GModeCharacterSelect::OnTaskComplete() {
  if (GSceneSettingMgr* scenes = GSceneSettingMgr::Get()) scenes->SetSceneEnvironment();
  GUserDataMgr* user = GUserDataMgr::Get();
  const bool hasCharacters = user && !user->GetPlayerList().empty();
  if (hasCharacters) {
    std::vector<PlayerDispData> characters;
    for (const auto& c : user->GetPlayerList())
      if (c) characters.push_back(*c);
    // The event carries a pointer to a local vector that dies at the end of this block, so a
    // subscriber must copy what it wants to keep.
    GEventHub::Publish(GameEvent::CharactersListed{&characters});
    GStartupWindows::Get().ShowCharacterSelect();
    GTapjoyMgr::Get()->ShowEnterCharacter(nullptr);
  } else {
    GStartupWindows::Get().ShowCharacterCreate();
  }
  ReportBegin();
}

void GModeCharacterSelect::OnEnd() {
  GModeGameBase::OnEnd();
  engine::QualitySettings::SetLodBias(m_OldLodBias);
  if (GSoundMgr::IsSafe()) GSoundMgr::Get()->Destroy();
  if (GEffectMgr::IsSafe()) GEffectMgr::Get()->Clear();
  if (GGameCameraManager::IsSafe()) GGameCameraManager::Get()->RestoreCameraStete(ModeManagerObject());
  ReportEnd();
}
