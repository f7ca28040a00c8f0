/*
 * Plays a movie inside its owner window, from a resource or from the bytes of a bundled asset.
 * Loading ends in OnPrepared, which starts the movie, or in OnError, which shows a message box.
 * The movie's end and the box's OK button both close the owner, while the skip button only asks it
 * to quit. onClose turns the background music on again and unloads the movie.
 */
#include "ui/lobby/GUIAVIPlayer.h"

#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/video/VideoPlayer.h"
#include "presentation/sound/GBgmMgr.h"
#include "startup/GPrefabTool.h"
#include "ui/lobby/GUIAVIPlayerWindow.h"

void GUIAVIPlayer::onInitialize() {
  m_Player.Reset(gameObject()->GetComponentInChildren<engine::VideoPlayer>(true));
  if (engine::VideoPlayer* player = m_Player.Get())
    player->stopped += engine::Delegate<void(engine::VideoPlayer*)>::Bind(this, &GUIAVIPlayer::OnStopped);
  m_btnSkip.Reset(FindGameObjectInChildrenByName(kSkipButtonName));
  // Hidden until OnPrepared, so a movie that is still loading cannot be skipped.
  if (engine::GameObject* skip = m_btnSkip.Get()) skip->SetActive(false);
  GUIWndBase::onInitialize();
}

// Null when the owner is gone or of another window type; the callers then do nothing.
GUIAVIPlayerWindow* GUIAVIPlayer::OwnerWindow() const { return dynamic_cast<GUIAVIPlayerWindow*>(m_Owner.Get()); }

void GUIAVIPlayer::CloseOwner() {
  if (GUIAVIPlayerWindow* owner = OwnerWindow()) owner->CloseWindow(true);
}

void GUIAVIPlayer::Play(const std::string& path) {
  engine::VideoPlayer* player = m_Player.Get();
  if (!player) return;
  // The callbacks hold a reference instead of a bare this, because loading may finish after this
  // window is destroyed; they then find null and do nothing.
  engine::Ref<GUIAVIPlayer> self(this);
  player->LoadFromResource(
      path, [self](engine::VideoPlayer* p) { if (GUIAVIPlayer* s = self.Get()) s->OnPrepared(p); },
      [self](engine::VideoPlayer* p, const std::string& fault) { if (GUIAVIPlayer* s = self.Get()) s->OnError(p, fault); });
}

void GUIAVIPlayer::PlayFromBundle(const std::string& assetPath) {
  engine::VideoPlayer* player = m_Player.Get();
  if (!player) return;
  GPrefabTool* tool = GPrefabTool::Get();
  std::shared_ptr<engine::TextAsset> clip = tool ? tool->GetTextAsset(assetPath) : nullptr;
  engine::Ref<GUIAVIPlayer> self(this);
  auto ok = [self](engine::VideoPlayer* p) { if (GUIAVIPlayer* s = self.Get()) s->OnPrepared(p); };
  auto fail = [self](engine::VideoPlayer* p, const std::string& fault) { if (GUIAVIPlayer* s = self.Get()) s->OnError(p, fault); };
  if (!clip) {
    // A missing clip takes the same path as a loading fault, so the user gets the message box and
    // its way to close the window.
    OnError(player, "clip not found: " + assetPath);
    return;
  }
  player->LoadFromBytes(assetPath, clip->bytes, ok, fail);
}

void GUIAVIPlayer::PlayFromURL(const std::string& url) {
  GLog::LogWarning("GUIAVIPlayer: a movie is not played from a web address. {0}", url);
}

void GUIAVIPlayer::OnPrepared(engine::VideoPlayer* player) {
  // The music stops only once the movie is ready, so it keeps playing through loading and after a
  // failed load.
  if (GBgmMgr* bgm = GBgmMgr::Get()) bgm->TogglePlay(false);
  player->SetTime(0);
  player->SetPlaying(true);
  if (engine::GameObject* skip = m_btnSkip.Get()) skip->SetActive(true);
  // Switching the object off and on sends its components through disabling and enabling again, now
  // that the movie is ready.
  gameObject()->SetActive(false);
  gameObject()->SetActive(true);
}

void GUIAVIPlayer::OnError(engine::VideoPlayer* /*player*/, const std::string& fault) {
  // The box may outlast this window, so its button handler checks the reference before closing the
  // owner.
  engine::Ref<GUIAVIPlayer> self(this);
  GMessageBoxWindow* box = GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, std::string(kErrorTitle),
                                                         std::string(kErrorText) + fault + "]", [self] {
                                                           if (GUIAVIPlayer* s = self.Get()) s->CloseOwner();
                                                         });
  // Ties the box to the owner as a sub-window. The cast also covers a null box, which stays null
  // and is not added.
  if (GUIAVIPlayerWindow* owner = OwnerWindow())
    if (auto* sub = dynamic_cast<GUIWindowBase*>(box)) owner->AddSubWindow(sub);
}

void GUIAVIPlayer::OnStopped(engine::VideoPlayer* /*player*/) { CloseOwner(); }

void GUIAVIPlayer::OnBtnClose() {
  if (GUIAVIPlayerWindow* owner = OwnerWindow()) owner->AskToQuit();
}

bool GUIAVIPlayer::onClick(engine::GameObject* go) {
  // The null test matters: without it a null click target would equal a missing skip button and
  // count as handled.
  if (!go || go != m_btnSkip.Get()) return false;
  OnBtnClose();
  return true;
}

void GUIAVIPlayer::onClose() {
  GUIWndBase::onClose();
  // Runs even when the movie never got ready and the music was never stopped.
  if (GBgmMgr* bgm = GBgmMgr::Get()) bgm->TogglePlay(true);
  Unload();
}

void GUIAVIPlayer::Unload() {
  engine::VideoPlayer* player = m_Player.Get();
  if (!player) return;
  player->Unload();
  // Has to name the same object and method as the binding in onInitialize. Clearing m_Player
  // afterwards makes a second Unload return early.
  player->stopped -= engine::Delegate<void(engine::VideoPlayer*)>::Bind(this, &GUIAVIPlayer::OnStopped);
  m_Player.Reset();
}

void GUIAVIPlayer::onDestory() {
  m_Player.Reset();
  GUIWndBase::onDestory();
}
