#pragma once
// The modal message box: a common window (a new one for every box) in the
// top-most layer at order 1000, modal with the dimming black panel, its
// content the "Com_MessageBoxSample" template with its GUIMessageBox part.
//
// It is the window of the message-box service (GUtil_MessageBox): the service
// fills m_Box through GetMessageBox and OnFilled hands the request to the part.
// The back key runs the single-OK or the cancel callback, closes and destroys
// the box and stops there.

#include "core/GMessageBoxPresenter.h"
#include "ui/framework/GUIWindowBase.h"

class GUIMessageBox;

class GUIMsgBox : public GUICommonWindow, public GMessageBoxWindow {
 public:
  static constexpr int16_t kOrder = 1000;

  engine::Ref<GUIMessageBox> m_MessageBox;

  void onCreate() override;
  GUIMessageBox* GetMessageBoxPart() const { return m_MessageBox.Get(); }
  void UpdateData() override;
  bool onBack() override;

  // -- the service's window
  GMessageBoxContent* GetMessageBox() override;
  void OnFilled() override;
  void CloseWindow() override;
  bool IsOpen() const override;

  using GUICommonWindow::CloseWindow;

 private:
  GMessageBoxContent m_Box;
  bool m_Closed = false;
};
