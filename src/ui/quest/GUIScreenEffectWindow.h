#pragma once
// Screen capture: the screen-effect window renders the window manager's
// screen-effect camera once into a pooled render texture and shows that frame
// on its texture widget, over a sub-window that hides the windows below while
// the game camera keeps drawing the world. The camera is on only from the show
// until it has drawn. The chapter burn window dissolves the captured frame on
// its texture's material over its fade time, then closes; without a material
// it starts neither.

#include <boost/describe/class.hpp>

#include <memory>

#include "engine/Behaviour.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class Camera;
class RenderTexture;
class TextureWidget;
}  // namespace engine

class GUIPostEffectSubWindow : public GUIWindow {
 public:
  void onCreate() override;
};

class GUIScreenEffectWindow : public GUIWindow {
 public:
  engine::Ref<engine::TextureWidget> m_TargetTexture;
  std::shared_ptr<engine::RenderTexture> m_RenderTarget;

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& param) override;
  void onClose() override;
  bool onBack() override { return true; }

 protected:
  // Finds the texture widget (the first among the children).
  void FindTarget();

 private:
  void OnCameraRendered(engine::Camera* cam);
  void StopCapture();

  int m_Listener = 0;
};

class GUIQuest_ChapterFx : public GUIWndBase {
 public:
  float m_FadeTime = 1.0f;
  BOOST_DESCRIBE_CLASS(GUIQuest_ChapterFx, (), (m_FadeTime), (), ())
};

class GUIQuesChapterFxWindow : public GUIScreenEffectWindow {
 public:
  static constexpr const char* kTemplateName = "Quest_ChapterFx";

  engine::Coroutine m_Coroutine;
  engine::Ref<GUIQuest_ChapterFx> m_WndBase;
  float m_FadeTime = 1.0f;

  bool IsSafe() const { return m_IsSafe; }

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& param) override;
  void onClose() override;

 private:
  engine::Routine CloseAfterFade();

  bool m_IsSafe = true;
};
