#pragma once
// The draw pile of the battle hand: draws the cards the server names
// (CARD_ADD_TO_HANDS) into the hand, one every 0.2 s, reusing the pile's card
// objects and making new ones only when it is empty; shows its remaining count
// and moves the hand-shuffle button out and in. Its card objects are listed
// by the hand manager (index 0 is the top card).

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "ui/cards/hand/GUICardNode.h"

class GUICard;
class GUICardDeckBG;
class GUICardHandsShuffleButton;
class GUIKavraFont;
struct NDCardAddToHands;
namespace engine {
class Panel;
}

class GUICardDeck : public engine::Behaviour {
 public:
  engine::Ref<GUICardNode> m_PulloutNode;
  engine::Ref<GUICardDeckBG> m_DeckBG;
  engine::Ref<GUICardHandsShuffleButton> m_ShuffleButton;
  engine::Ref<GUIKavraFont> m_RemainCount;
  engine::Ref<engine::Panel> m_BasePanel;
  BOOST_DESCRIBE_CLASS(GUICardDeck, (), (m_PulloutNode, m_DeckBG, m_ShuffleButton, m_RemainCount, m_BasePanel), (),
                       ())

  void Init();
  void Pullout(const NDCardAddToHands& recv);
  engine::Routine Pullout(std::vector<uint32_t> cardID, uint32_t nextID, bool isCreate);
  void NextCardActive();
  void PulloutComplate(GUICard* card);
  void OnSuffleButtonActive(bool active);
  void SetParent(GUICard* card);
  void RefreshInfo();
  void RefreshRemainShuffle();
  void OnDeckIn();

  engine::Coroutine m_PulloutCoroutine;
};
