#pragma once
// The common widgets' answer to the callers that reach them through the
// ledger: the floating text's closing (GUIAnimation) and the account
// information window.

#include "core/GSeams.h"

class GUICommonWidgetsSeam : public GCommonWidgetSeam {
 public:
  bool CloseAnimation(engine::GameObject* obj) override;
  void ShowAccountInfo(std::function<void()> onFinish) override;
  void SetAccountInfoAlpha(float alpha) override;
};
