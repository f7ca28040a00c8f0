#pragma once
// The movie part of the movie window: the video player found among its
// children, and the skip button, hidden until a movie has loaded. While a
// movie plays the background music is paused; closing resumes it and
// unloads the movie. The movie's end closes and destroys the owner window.

#include <string>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class VideoPlayer;
}
class GUIAVIPlayerWindow;

class GUIAVIPlayer : public GUIWndBase {
 public:
  static constexpr const char* kSkipButtonName = "Button_Skip";
  static constexpr const char* kErrorTitle = "동영상 로딩 에러";
  static constexpr const char* kErrorText = "동영상 재생에 실패 했습니다.\n[";

  void onInitialize() override;
  void onClose() override;
  void onDestory() override;
  bool onClick(engine::GameObject* go) override;

  // A movie of the built-in resources.
  void Play(const std::string& path);
  // A movie of the patch bundles (verified by the patch list).
  void PlayFromBundle(const std::string& assetPath);
  // Refused: a movie is never played from an unverified web address.
  void PlayFromURL(const std::string& url);
  void OnBtnClose();
  void Unload();

  engine::VideoPlayer* GetVideoPlayer() const { return m_Player.Get(); }
  engine::GameObject* GetSkipButton() const { return m_btnSkip.Get(); }

 private:
  void OnPrepared(engine::VideoPlayer* player);
  void OnError(engine::VideoPlayer* player, const std::string& fault);
  void OnStopped(engine::VideoPlayer* player);
  GUIAVIPlayerWindow* OwnerWindow() const;
  void CloseOwner();

  engine::Ref<engine::VideoPlayer> m_Player;
  engine::Ref<engine::GameObject> m_btnSkip;
};
