#pragma once
// The top bar's VP popup: top-most, not modal, its content the template
// "OF_GoodsInfo_VP" with the same five show parameters as the currency popup.
// Its button "Button_VP" asks whether to use a VP potion (item 10001); the
// question and the notice that none is left are its sub-windows, so touching
// them keeps it open. A deselection outside it and its sub-windows, a touch on
// its own object or the back key close it (kept for the next show).

#include "ui/framework/GUIWindowBase.h"
#include "ui/widgets/tooltip/GWndToolTip_HudGoods.h"

class GUIMiniPopupVPWindow : public GUIWindow {
 public:
  static constexpr const char* kUseButton = "Button_VP";

  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  // The typed show: the currency's information at the local position.
  void Begin(const GGoodsInfo& info);
  bool onSelect(engine::GameObject* go, bool bSelect) override;
  bool onClick(engine::GameObject* go) override;
  bool onBack() override;

  // Answers of its message boxes.
  void UseVpPotion();
  void HideMessageBox();
};
