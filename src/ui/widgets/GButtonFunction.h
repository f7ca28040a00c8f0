#pragma once
// Runs its handler when its object is clicked.

#include <functional>

#include "engine/Component.h"
#include "engine/widgets/InterfaceEventHandler.h"

class GButtonFunction : public engine::Behaviour, public engine::InterfaceEventHandler {
 public:
  using onclick = std::function<void()>;
  onclick Click;

  void OnClick() override {
    if (Click) Click();
  }
};
