#pragma once
// The single-entry wait's window: modal, top layer. Opened with { field id,
// Type_Mode }; the caller registers its start action right after opening.

#include <functional>

#include "ui/framework/GUIWindowBase.h"

class GUIEntry_Wait;

class GUIEntryWaitWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Entry_SubSingle";
  void onCreate() override;
  void onInitialize() override;
  bool onBack() override;
  void AddStartCallBack(std::function<void()> act);

 private:
  GUIEntry_Wait* Wnd();
  engine::Ref<GUIEntry_Wait> m_Wnd;
};
