#pragma once
// The blessing window (template "OF_Buff_PopUp", top layer, modal): a scroll
// list of the blessing auras (type BlessingBuff) the avatar carries, rebuilt
// at every show and whenever a listed aura's time runs out. Closing clears
// the open-field buff badge; "Btn_Close" and the back key close it.

#include "ui/framework/GUIWindowBase.h"

class GUI_Scroller;

class GUIBlessInfoWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "OF_Buff_PopUp";
  static constexpr const char* kCloseButton = "Btn_Close";

  engine::Ref<GUI_Scroller> m_Scroll;

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void UpdateData() override;
  bool onClick(engine::GameObject* go) override;
  bool onBack() override;

 private:
  // The avatar's blessing auras, shown through the base show.
  void ShowBlessings();
};
