#pragma once
// The top bar window (template "OF_TopBar", top layer): loaded and shown with
// the open-field window. Content windows attach to it (GCUtil::TopBarCtrl):
// while any is attached the bar shows the last one's name and a back button
// ("BtnBack"), which closes the last attached window that is visible. The
// back key asks whether to quit while the open-field window is visible.
// Forwarding operations do nothing while its part is missing.

#include <cstdint>

#include "ui/framework/GUIWindowBase.h"

class GUITopBar;
enum class Type_Price : int32_t;

class GUITopBarWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "OF_TopBar";
  static constexpr const char* kBackButton = "BtnBack";

  engine::Ref<GUITopBar> m_Top;

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onDestory() override;
  bool onClick(engine::GameObject* go) override;
  bool onBack() override;
  void AddSubWindow(GUIWindowBase* wnd) override;
  void RemoveSubWindow(GUIWindowBase* wnd) override;

  void ClientGoodsUpdate(Type_Price type, int64_t value);
  void SetOptionSpr(bool isOn);

  // True while the plain field bar is wanted; copied into the part at each show.
  bool IsShowOpenHud() const { return m_IsShowOpenHud; }
  void SetIsShowOpenHud(bool value) { m_IsShowOpenHud = value; }

 private:
  bool m_IsShowOpenHud = true;
};
