/*
 * Fills a row of radio buttons from the player's decks, selects one by comparing deck IDs and
 * writes the current choice back to the card manager. Initialize hands out the data before it
 * selects, because the comparison reads the keys that SetData stored in the buttons. Choices made
 * after Start arrive through the wrapped change callback, earlier ones by a direct call, and both
 * end in Send_ChangeDeck, which reads the selection itself.
 */
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"

#include <memory>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "masterdata/types/Type_UIGameString.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/framework/GUIParam.h"

void GUICardDeck_DeckRadioCtrl::Start() {
  GUIRadioCtrl::Start();
  engine::Ref<GUICardDeck_DeckRadioCtrl> self(this);
  ItemChangeDelegate before = std::move(onItemChange);
  // The earlier callback is moved into the new one and runs first, so a handler set before Start
  // keeps working. The control is reached through a Ref tested at each call.
  onItemChange = [before = std::move(before), self](bool state) {
    if (before) before(state);
    if (GUICardDeck_DeckRadioCtrl* ctrl = self.Get()) ctrl->Send_ChangeDeck(state);
  };
  m_Hooked = true;
}

void GUICardDeck_DeckRadioCtrl::Initialize() {
  InsertDatas();
  SelectDefault();
  InputLock(false);
}

void GUICardDeck_DeckRadioCtrl::InsertDatas() {
  const auto& decks = GCardDeckMgr::Get()->Deck_GetDecks();
  // Buttons and decks are paired by index: with five buttons and three decks, buttons 0 to 2 get a
  // deck and 3 and 4 get an empty value, which hides them. Decks beyond the last button are not
  // shown.
  for (size_t i = 0; i < m_listChildCtrl.size(); ++i) {
    GUIRadioItem* item = m_listChildCtrl[i].Get();
    if (!item) continue;
    if (i < decks.size())
      item->SetData(static_cast<const GCardDeckData*>(decks[i].get()));
    else
      item->SetData(std::any());
  }
}

void GUICardDeck_DeckRadioCtrl::SelectDefault() {
  const std::string defaultId = GCardDeckMgr::Get()->Deck_GetDefaultID();
  GUIRadioItem* chosen = nullptr;
  for (const auto& ref : m_listChildCtrl) {
    GUIRadioItem* item = ref.Get();
    if (item && GUIParam::ToText(item->GetData()) == defaultId) {
      chosen = item;
      break;
    }
  }
  // Without a match the first button is taken, whatever deck it holds; an empty list leaves null.
  if (!chosen && !m_listChildCtrl.empty()) chosen = m_listChildCtrl.front().Get();
  SetSelectedItem(chosen);
  // Before the first frame the change callback is not hooked yet: the choice
  // is recorded here, so the entry never carries an older selected deck.
  if (!m_Hooked) Send_ChangeDeck(true);
}

void GUICardDeck_DeckRadioCtrl::Send_ChangeDeck(bool /*state*/) {
  GUIRadioItem* item = SelectedItem();
  GCardDeckMgr::Get()->Deck_SetSelected(item ? GUIParam::ToText(item->GetData()) : std::string());
}

void GUICardDeck_DeckRadioCtrl::InputLock(bool isLock) {
  if (engine::GameObject* lock = m_SelectLock.Get()) lock->SetActive(isLock);
}

void GUICardDeck_RadioDeck::SetData(const std::any& data) {
  const GCardDeckData* deck = nullptr;
  if (!data.has_value()) {
    gameObject()->SetActive(false);
    return;
  }
  // any_cast matches the exact held type, so each pointer form needs its own test. InsertDatas
  // passes the first one.
  if (const auto* p = std::any_cast<const GCardDeckData*>(&data))
    deck = *p;
  else if (const auto* q = std::any_cast<GCardDeckData*>(&data))
    deck = *q;
  else if (const auto* s = std::any_cast<std::shared_ptr<GCardDeckData>>(&data))
    deck = s->get();
  else {
    GLog::LogWarning("object cast to GCardDeckData is failed");
    return;
  }
  if (!deck) {
    gameObject()->SetActive(false);
    return;
  }
  // The ID is copied because GetData returns it, both for the comparison in SelectDefault and for
  // the value Send_ChangeDeck records. The deck pointer itself is not kept.
  m_Key = deck->ID;
  m_CardsCount = deck->CardCount();
  if (GUIKavraFont* count = m_Count.Get())
    count->SetText(Type_UIGameString::EntryStage_EntryPopUp_CardValue, m_CardsCount, deck->Score);
  if (engine::GameObject* empty = m_Empty.Get()) empty->SetActive(m_CardsCount == 0);
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void GUICardDeck_RadioDeck::OnClick() {
  if (m_CardsCount > 0) GUIRadioItem::OnClick();
}

void GUICardDeck_ConfirmCtrl::ActiveCtrl(bool isActive, bool isDecline) {
  if (GUIDoubleSprBtn* accept = m_Accept.Get()) accept->SetActive(isActive);
  if (GUIDoubleSprBtn* decline = m_Decline.Get()) decline->SetActive(isDecline);
}
