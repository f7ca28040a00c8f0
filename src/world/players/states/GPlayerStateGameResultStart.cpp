/*
 * Plays the result clip and hands over to GameResultEnd from that clip's end callback. OnBegin
 * starts the clip for any player, but touches the camera and the visibility of others only for the
 * avatar. The camera handle waits in m_AnimationCameraInfo until the callback passes it on.
 */
#include "world/players/states/GPlayerStateGameResultStart.h"

#include "world/objects/GObjectMgr.h"
#include "world/players/GOtherPlayer.h"
#include "world/players/states/GPlayerStateCtrl.h"
#include "world/players/GPlayer.h"
#include "presentation/camera/GGameCameraManager.h"

void GPlayerStateGameResultStart::OnBegin(const std::any& customData) {
  GPlayer* player = GetPlayer();
  m_IsVictory = false;
  if (const auto* v = std::any_cast<bool>(&customData)) m_IsVictory = *v;
  ChangeMotion(m_IsVictory ? eAnim::Battle_Emotion_Win : eAnim::Battle_Emotion_Lose, false, [this](bool /*isSkip*/) {
    ChangeMotion(m_IsVictory ? eAnim::Battle_Emotion_Win_Loop : eAnim::Battle_Emotion_Lose_Loop, true);
    // Moved out before the change, so this state no longer holds the animation that GameResultEnd
    // will end. For a player other than the avatar the handle passed on is null.
    std::shared_ptr<GGameCameraModeInfo> info = std::move(m_AnimationCameraInfo);
    m_AnimationCameraInfo.reset();
    GetPlayer()->GetStateCtrl().Change(ePlayerState::GameResultEnd, info);
  });
  if (player->IsAvatar()) {
    if (GGameCameraManager::IsSafe()) {
      GGameCameraManager* camera = GGameCameraManager::Get();
      // A handle left from an earlier entry is ended before it is overwritten.
      if (m_AnimationCameraInfo) camera->EndCameraAnimation(m_AnimationCameraInfo);
      m_AnimationCameraInfo = camera->StartCameraAnimation(player, player->GetSocketObj(Type_Socket::AnimCamera));
    }
    GObjectMgr* objects = GObjectMgr::Get();
    for (GObject* enemy : objects->GetEnemys<GObject>(player)) enemy->SetVisible(false);
    for (GOtherPlayer* other : objects->FindOtherPlayers()) other->SetVisible(false);
  }
  ReportBegin();
}
