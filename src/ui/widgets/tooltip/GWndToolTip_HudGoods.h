#pragma once
// The currency information part of the top bar's popup: name, amount and
// description, placed at the caller's position. Show values: name, amount,
// description, price type (unused) and position.

#include <boost/describe/class.hpp>

#include "ui/framework/GUIWndBase.h"

namespace engine {
class Label;
}

class GWndToolTip_HudGoods : public GUIWndBase {
 public:
  engine::Ref<engine::Label> m_GoodsName;
  engine::Ref<engine::Label> m_GoodsValue;
  engine::Ref<engine::Label> m_GoodsDesc;
  engine::Ref<engine::GameObject> m_BasePos;
  BOOST_DESCRIBE_CLASS(GWndToolTip_HudGoods, (), (m_GoodsName, m_GoodsValue, m_GoodsDesc, m_BasePos), (), ())

  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  void ActiveCtrl(int /*idx*/) {}
};
