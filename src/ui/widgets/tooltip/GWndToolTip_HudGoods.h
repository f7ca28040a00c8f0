#pragma once
// The currency information part of the top bar's popup: name, amount and
// description, placed at the caller's position. Shown on the record its
// window's Begin hands over; a show without one shows nothing new.

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

#include "engine/Math.h"
#include "ui/framework/GUIWndBase.h"

// What the part shows: the currency's name, amount and description, at the
// local position.
struct GGoodsInfo {
  std::string name;
  std::string value;
  std::string desc;
  engine::Vector3 pos;
};
BOOST_DESCRIBE_STRUCT(GGoodsInfo, (), (name, value, desc, pos))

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
  // The record of the coming show.
  void SetNext(const GGoodsInfo& info) { m_Next = info; }
  void onShow(const ObjectArray& Param) override;
  void ActiveCtrl(int /*idx*/) {}

 private:
  void ShowInfo(const GGoodsInfo& info);

  std::optional<GGoodsInfo> m_Next;
};
