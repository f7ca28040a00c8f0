#pragma once
// The frame laid over a playing cut scene: a touch on its skip button or
// anywhere on the frame asks for confirmation (OK-Cancel, a sub-window of
// the frame); OK closes and destroys the frame. Every close runs the close
// action, which stays set until a new one is given: its users set it right
// after showing the frame (or open it with Begin and the action). Top-most layer, order -10, modal, covering, without
// a black panel.

#include <functional>

#include "ui/framework/GUIWindowBase.h"

class GUICutsceneFrameWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Tutorial_CutSceneFrame";
  static constexpr int16_t kOrder = -10;

  std::function<void()> m_CloseAction;
  void SetCloseAction(std::function<void()> action) { m_CloseAction = std::move(action); }

  void onCreate() override;
  // Shows the frame with its close action (an empty one clears it).
  void Begin(std::function<void()> closeAction);
  bool onClick(engine::GameObject* go) override;
  void onClose() override;
};
