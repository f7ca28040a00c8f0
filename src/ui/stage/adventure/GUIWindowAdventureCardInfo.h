#pragma once
// The adventure map's card window: the area reward card enlarged (top layer,
// modal). Shown with { card id }; it closes on the back key, on a click on its
// background and when the selection moves outside it.

#include "ui/framework/GUIWindowBase.h"

class GUIWindowAdventureCardInfo : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Adventure_CardInfo";
  void onCreate() override;
  bool onClick(engine::GameObject* go) override;
  bool onSelect(engine::GameObject* go, bool bSelect) override;
  bool onBack() override;
};
