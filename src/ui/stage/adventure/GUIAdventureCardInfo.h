#pragma once
// The card window's body: a recycled card picture under `CardDummyPosition`,
// filled from the card row of Param[0]. A missing template, card part or
// card row closes the window; closing gives the picture back.

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

class GUICard_Base;
namespace engine {
class GameObject;
}

class GUIAdventureCardInfo : public GUIWndBase {
 public:
  engine::Ref<engine::GameObject> CardDummyPosition;
  BOOST_DESCRIBE_CLASS(GUIAdventureCardInfo, (), (CardDummyPosition), (), ())

  engine::Ref<GUICard_Base> CardIcon;

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void OnCancel();
};
