#pragma once
// The top bar's currency popup: top-most, not modal, its content the
// "OF_GoodsInfo_Common" template, whose part (GWndToolTip_HudGoods) takes the
// show parameters name, amount text, description, price type and position.
// Shown, it becomes the selected object; it closes (kept for the next show)
// once the selection moves to an object outside it, or on the back key.

#include "ui/framework/GUIWindowBase.h"
#include "ui/widgets/tooltip/GWndToolTip_HudGoods.h"

class GUIMiniPopupWindow : public GUIWindow {
 public:
  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  // The typed show: the currency's information at the local position.
  void Begin(const GGoodsInfo& info);
  bool onSelect(engine::GameObject* go, bool bSelect) override;
  bool onBack() override;
};
