#pragma once
// The training window's shell: middle layer, modal, no black panel, covering
// the windows below. While open the queued notice popups wait; the back key
// stops field auto play and closes it. Field auto play starts the selected
// floor's battle (AutoStart) and reads the selected floor (GetCurrentTrainDB).

#include "ui/framework/GUIWindowBase.h"

class DBC_Field;
class GUITrainMainContents;

class GUIWindowTrainMode : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Mode_Train_Entry";

  bool m_IsClose = true;

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  bool onBack() override;
  // The training window the window manager holds (shown or hidden), or null.
  static GUIWindowTrainMode* Find();
  void AutoStart();
  const DBC_Field* GetCurrentTrainDB();
  GUITrainMainContents* Contents();

 private:
  engine::Ref<GUITrainMainContents> m_Wnd;
};
