#pragma once
// One deck of the deck choice: the selected look for the owner's selected
// deck, the plain look for the others; a tap selects its deck.

#include <string>

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"

class GUIDeckSelect;

class GUIDeckSelectCard : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> ButtonTypeA;
  engine::Ref<engine::GameObject> ButtonTypeB;
  engine::Ref<engine::GameObject> SelectEffect;
  BOOST_DESCRIBE_CLASS(GUIDeckSelectCard, (), (ButtonTypeA, ButtonTypeB, SelectEffect), (), ())

  std::string m_DeckID;
  engine::Ref<GUIDeckSelect> m_Owner;

  void OnSelect();
  void SetInfo(GUIDeckSelect* owner, const std::string& id);
  void UpdateInfo();
};
