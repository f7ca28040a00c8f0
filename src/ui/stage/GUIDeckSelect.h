#pragma once
// The deck choice before a battle: the player's decks under a 10 s count-down
// (game time); a tap selects a deck, and at 0 (or on OK) the selected one, at
// first the default deck, goes to the server once (GAME_DECK_CHOICE); a
// waiting message then replaces the list.

#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "ui/widgets/GUIKavraFont.h"

class GUIDeckSelectCard;

class GUIDeckSelect : public engine::Behaviour {
 public:
  static constexpr float kChooseTime = 10.0f;
  static constexpr size_t kScrollFrom = 4;

  std::shared_ptr<engine::ObjectTemplate> DeckSelectListItem;
  engine::Ref<engine::GameObject> DeckMain;
  engine::Ref<engine::GameObject> DeckDelayMessage;
  engine::Ref<engine::Grid> DeckGrid;
  engine::Ref<engine::Panel> DeckPanel;
  engine::Ref<engine::ScrollView> ScrollView;
  BOOST_DESCRIBE_CLASS(GUIDeckSelect, (), (DeckSelectListItem, DeckMain, DeckDelayMessage, DeckGrid, DeckPanel, ScrollView),
                       (), ())

  float m_DelayTime = kChooseTime;
  bool m_bUpdate = true;
  engine::Ref<GUIKavraFont> m_MessageText;
  std::vector<engine::Ref<GUIDeckSelectCard>> DeckSelectCardList;
  std::string DefaultDeckID;

  void Awake() override;
  void Update() override;
  void InitChooseDeck();
  void OnOk();
  void SetSelectKey(const std::string& id);
  void Clear();
  void OnPageLeft() {}
  void OnPageRight() {}
};
