/*
 * Fills the popup's labels from the record stored by SetNext, moves it into place and then lets
 * the base class show it.
 */
#include "ui/widgets/tooltip/GWndToolTip_HudGoods.h"

#include <string>
#include <utility>

#include "engine/Messages.h"
#include "engine/Transform.h"
#include "engine/widgets/Label.h"

void GWndToolTip_HudGoods::onCreate() {
  GUIWndBase::onCreate();
  m_bInit = true;
}

void GWndToolTip_HudGoods::onShow(const ObjectArray& Param) {
  if (!m_Next) return;
  // The exchange empties m_Next, so each record serves one show and a repeated onShow stops at the
  // check above.
  ShowInfo(*std::exchange(m_Next, std::nullopt));
  GUIWndBase::onShow(Param);
}

void GWndToolTip_HudGoods::ShowInfo(const GGoodsInfo& info) {
  if (m_GoodsName) m_GoodsName->SetText(info.name);
  if (m_GoodsValue) m_GoodsValue->SetText(info.value);
  if (m_GoodsDesc) m_GoodsDesc->SetText(info.desc);
  if (m_BasePos) m_BasePos->transform()->SetLocalPosition(info.pos);
  engine::BroadcastMessage(gameObject(), "UpdateAnchors", {}, engine::SendMessageOptions::DontRequireReceiver);
}
