#pragma once
// The account information window shown from the notice queue: modal, in the
// top layer; its close calls the completion it was given (once per close, also
// after the back key, which closes and destroys it).

#include <functional>

#include "ui/framework/GUIWindowBase.h"

class GUIAccountInfoWindow : public GUIWindow {
 public:
  using OnFinished = std::function<void()>;
  OnFinished m_Finished;

  void SetFinish(OnFinished finished) { m_Finished = std::move(finished); }
  void onCreate() override;
  void onClose() override;
  bool onBack() override;
};
