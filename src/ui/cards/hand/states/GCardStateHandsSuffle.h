#pragma once
// The player's hand shuffle: entered by the CARD_SHUFFLE answer with the
// shuffle button hidden, it waits for the new hand (CARD_ADD_TO_HANDS, routed
// here), throws the old hand out and into the pile (0.05 s more per card,
// counted from the last card; the node keeps its own duration), then draws the
// new cards one every 0.2 s and ends in Hands with the button back.

#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "net/protocol/records/CardMessages.h"
#include "ui/cards/hand/GCardState.h"

class GUICardHandsShuffle;

class GCardStateHandsSuffle : public GCardStateQuiet {
 public:
  void OnBegin(engine::Component* owner, const CardStateArg& arg) override;
  void RecvState(const CardStateRecord& data) override;
  void HandsSuffle(const NDCardAddToHands* data);
  void HandsSuffleComplate(GUICard* card);
  void HandsSuffleDeckIn();
  void HandsSuffleDeckInComplate(GUICard* card);
  void DeckoutComplate(GUICard* card);
  void FullHandComplate(GUICard* card);
  void Destory() override;
  engine::Routine PulloutFullHand();

  engine::Ref<GUICardHandsShuffle> m_Owner;
  std::vector<engine::Ref<GUICard>> m_SuffleCards;
  NDCardAddToHands m_RecvData;
  engine::Coroutine m_PulloutFullHandCoroutine;
};
