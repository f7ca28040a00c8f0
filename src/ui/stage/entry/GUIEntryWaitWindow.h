#pragma once
// The single-entry wait's window: modal, top layer. Opened by Begin on the
// field and its Type_Mode; the caller registers its start action right after
// opening.

#include <cstdint>
#include <functional>

#include "masterdata/types/Type_Mode.h"
#include "ui/framework/GUIWindowBase.h"

class GUIEntry_Wait;

class GUIEntryWaitWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Entry_SubSingle";
  void onCreate() override;
  void onInitialize() override;
  bool onBack() override;
  // The typed show: the wait for the field's entry in the mode.
  void Begin(int32_t fieldId, Type_Mode mode);
  void AddStartCallBack(std::function<void()> act);

 private:
  GUIEntry_Wait* Wnd();
  engine::Ref<GUIEntry_Wait> m_Wnd;
};
