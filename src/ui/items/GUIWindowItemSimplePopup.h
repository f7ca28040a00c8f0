#pragma once
// The light information box of an item table id: modal, top-most, its content
// the part GUIItemSimplePopup of the template "Popup_ItemSimple". It closes
// (kept for reuse) when the selection moves outside it, on a touch of its
// background, on its close button or on the back key.

#include <cstdint>

#include "ui/framework/GUIWindowBase.h"

class GUIItemSimplePopup;

class GUIWindowItemSimplePopup : public GUIWindow {
 public:
  void onCreate() override;
  bool onSelect(engine::GameObject* go, bool bSelect) override;
  bool onClick(engine::GameObject* go) override;
  bool onBack() override;

  // Fills the content for the id (the caller has shown the window).
  void SetInfo(int32_t tableId);
  // The typed show: the popup on the item row.
  void Begin(int32_t tableId) {
    onShow({});
    SetInfo(tableId);
  }
  GUIItemSimplePopup* Popup();

 private:
  engine::Ref<GUIItemSimplePopup> m_Popup;
};
