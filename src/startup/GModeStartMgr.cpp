/*
 * Steers the start between the tutorial, the character list and a rejoin. The battle tutorial's
 * played flag decides the way in, and a waiting reconnection takes precedence on the way out. Both
 * paths that ask for the list allow skipping first; the path into the tutorial field forbids it.
 */
#include "startup/GModeStartMgr.h"

#include "core/GSingletoneMgr.h"
#include "engine/audio/AudioSource.h"
#include "startup/GAutoReconnectMgr.h"
#include "net/GTCPSender.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GGlobalPool.h"
#include "startup/GMainModeMgr.h"
#include "world/objects/GCharacterLightDirectionForUI.h"
#include "tutorial/GTutorialMgr.h"

void GModeStartMgr::Init() {
  // The test keeps a repeated Init from adding a second listener to the same object.
  if (!gameObject()->GetComponent<engine::AudioListener>()) gameObject()->AddComponent<engine::AudioListener>();
}

void GModeStartMgr::LoginModeStart() {
  if (GCharacterLightDirectionForUI* light = GCharacterLightDirectionForUI::Get()) light->Init();
  // The qualified name runs the pool's own PreLoad, even if GSoundMgr has one of its own.
  if (GSoundMgr* sound = GSoundMgr::Get()) sound->GPrefabPool::PreLoad();
  if (GGlobalPool* pool = GGlobalPool::Get()) pool->PreLoad();
}

void GModeStartMgr::StartTutorial() {
  GTutorialMgr* tutorial = GTutorialMgr::Get();
  if (tutorial->IsPlayedBattleTutorial()) {
    tutorial->SetSkipEnable(true);
    GTCPSender::PlayerList();
    return;
  }
  tutorial->SetSkipEnable(false);
  GMainModeMgr::Get()->ChangeMode(eModeType::TutorialField);
}

void GModeStartMgr::EndTutorial() {
  GAutoReconnectMgr* reconnect = GAutoReconnectMgr::Get();
  if (reconnect && reconnect->IsAutoStart()) {
    reconnect->AutoRejoin();
    return;
  }
  GTutorialMgr::Get()->SetSkipEnable(true);
  GTCPSender::PlayerList();
}

void GModeStartMgr::OnApplicationQuit() { GSingletoneMgr::Get()->OnDestroy(); }
