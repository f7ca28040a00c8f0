#include "ui/widgets/tooltip/GWndToolTip_HudGoods.h"

#include <string>
#include <utility>

#include "engine/Messages.h"
#include "engine/Transform.h"
#include "engine/widgets/Label.h"

namespace {
std::string Text(const std::any& value) {
  if (const auto* s = std::any_cast<std::string>(&value)) return *s;
  if (const auto* c = std::any_cast<const char*>(&value)) return *c ? *c : "";
  return {};
}
}  // namespace

void GWndToolTip_HudGoods::onCreate() {
  GUIWndBase::onCreate();
  m_bInit = true;
}

void GWndToolTip_HudGoods::onShow(const ObjectArray& Param) {
  if (m_Next) {
    ShowInfo(*std::exchange(m_Next, std::nullopt));
    GUIWndBase::onShow(Param);
    return;
  }
  if (Param.size() != 5) return;
  if (m_GoodsName) m_GoodsName->SetText(Text(Param[0]));
  if (m_GoodsValue) m_GoodsValue->SetText(Text(Param[1]));
  if (m_GoodsDesc) m_GoodsDesc->SetText(Text(Param[2]));
  if (m_BasePos)
    if (const auto* pos = std::any_cast<engine::Vector3>(&Param[4])) m_BasePos->transform()->SetLocalPosition(*pos);
  engine::BroadcastMessage(gameObject(), "UpdateAnchors", {}, engine::SendMessageOptions::DontRequireReceiver);
  GUIWndBase::onShow(Param);
}

void GWndToolTip_HudGoods::ShowInfo(const GGoodsInfo& info) {
  if (m_GoodsName) m_GoodsName->SetText(info.name);
  if (m_GoodsValue) m_GoodsValue->SetText(info.value);
  if (m_GoodsDesc) m_GoodsDesc->SetText(info.desc);
  if (m_BasePos) m_BasePos->transform()->SetLocalPosition(info.pos);
  engine::BroadcastMessage(gameObject(), "UpdateAnchors", {}, engine::SendMessageOptions::DontRequireReceiver);
}
