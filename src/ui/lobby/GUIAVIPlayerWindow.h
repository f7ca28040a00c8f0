#pragma once
// The full-screen movie window: plays the opening or the prologue movie with
// a skip button, asks before the movie is stopped (skip button or back key),
// and runs the opener's callback when it closes. Shown with two parameters:
// the movie's eAVI_ID (or its integer) and a std::function<void()> to run on
// closing (or nothing); with any other count it shows and plays nothing.
//
// Movies are played only from content the client trusts: the prologue from
// the built-in resources, the opening from the patch bundles, which the patch
// list verifies before they are used. Covers the windows below, layer eTop,
// template "AVIPlayer"; every way out closes and destroys it.

#include <functional>
#include <map>
#include <string>

#include "engine/Object.h"
#include "ui/framework/GUIWindowBase.h"

class GUIAVIPlayer;

class GUIAVIPlayerWindow : public GUIWindow {
 public:
  // The base's Start() stays callable beside this overload.
  using GUIWindow::Start;
  enum class eAVI_ID : int32_t { ID_OPENING = 0, ID_PROLOGUE = 1 };
  static constexpr const char* kTemplateName = "AVIPlayer";
  // The opening: an asset of the patch bundles (its folder's bundle).
  static constexpr const char* kOpeningPath = "Video/Opening.avi";
  static constexpr const char* kProloguePath = "AVI/Prologue.avi.bytes";
  static constexpr const char* kQuitTitle = "종료?";
  static constexpr const char* kQuitText = "영상을 종료 하겠습니까?";

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  bool onBack() override;
  void onClose() override;

  void Play(eAVI_ID eID, std::function<void()> PostCloseAction);
  // The OK-Cancel question before stopping; OK closes and destroys the window.
  void AskToQuit();
  GUIAVIPlayer* GetPlayerPart() const { return m_Player.Get(); }

  std::map<eAVI_ID, std::string> m_mapPaths;
  std::function<void()> m_CloseAction;

 private:
  void Start(eAVI_ID eID);
  engine::Ref<GUIAVIPlayer> m_Player;
};
