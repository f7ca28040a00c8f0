#pragma once
// GCardDeckMgr: the one way into the owned cards (GCardCollection) and the
// decks (GCardDeckCollection). The card windows use it for lookups, the
// selection of the growth tabs, the last selected card, every card and deck
// request and the flag marking of the card lists; the server message handlers
// hand it every card and deck answer; the battle hand, the avatar, the shop and
// the analytics of a stage entry read the default and selected decks and the
// free card slots.
//
// Lifetime: a class singleton made on first use, for the whole run; both
// collections are made with it. Pointers to cards and decks it hands out stay
// valid until that card is removed or the next card-deck list rebuilds the
// collections. Lookups of absent cards or decks return null (or -1, 0, empty,
// as each says). Main thread only.
//
// Requests: one pending card request and the outstanding deck requests, each
// with a success callback (the answer object, see GCardCollection) and a
// failure callback (the server's return code). How a sender behaves while
// another request is pending, and how each answer completes its request, is
// told in GCardCollection.h and GCardDeckCollection.h. Receivers take the
// parsed record (null when the reply had no body) and the return code and
// return true when they applied the answer.

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/collection/GCardCollection.h"
#include "cards/collection/GCardDeckCollection.h"
#include "core/GSingletoneByClass.h"

struct NDCardDeckList;

class GCardDeckMgr : public GSingletoneByClass<GCardDeckMgr> {
 public:
  using SuccessCallback = GCardCollection::SuccessCallback;
  using FailCallback = GCardCollection::FailCallback;
  using DeckPtr = GCardDeckCollection::DeckPtr;

  // --- Card requests --------------------------------------------------------------
  void Card_SendProtect(uint32_t index, SuccessCallback ok, FailCallback fail);
  void Card_SendExtractHoly(uint32_t index, SuccessCallback ok, FailCallback fail);
  void Card_SendExtractDark(const std::vector<uint32_t>& indices, SuccessCallback ok, FailCallback fail);
  void Card_SendSell(const std::vector<uint32_t>& indices, SuccessCallback ok, FailCallback fail);
  // The window fills Id and IsUseOptionMat.
  void Card_SendUpgrade(const NDCardUpgrade& data, SuccessCallback ok, FailCallback fail);
  void Card_SendAddSlot(SuccessCallback ok, FailCallback fail);
  void Card_Generate(uint32_t tableId, SuccessCallback ok, FailCallback fail);
  void Card_SendSynthesis(const std::vector<uint32_t>& materials, SuccessCallback ok, FailCallback fail);
  void Card_SendAwake(uint32_t index, SuccessCallback ok, FailCallback fail);
  // The automatic build of the default deck, sent as a deck update.
  void Card_SendAutoBuild(SuccessCallback ok, FailCallback fail);

  // --- Deck requests (true when sent) ---------------------------------------------
  // origUpdate: the deck was changed in place already, so the answer applies nothing.
  bool Deck_SendUpdate(const GCardDeckData& deck, SuccessCallback ok, FailCallback fail, bool origUpdate);
  bool Deck_SendSetDefault(const std::string& id, SuccessCallback ok, FailCallback fail);
  bool Deck_SendClearCard(uint32_t index, SuccessCallback ok, FailCallback fail);

  // --- Answers and pushes -----------------------------------------------------------
  // CARD_DECK_LIST: the cards first (a deck keeps only owned cards), then the decks.
  bool InitRecvData(const NDCardDeckList* data, int32_t code);
  bool Card_RecvProtected(int32_t code);
  bool Card_RecvSell(int32_t code);
  bool Card_RecvExtractHoly(int32_t code);
  bool Card_RecvUpgrade(const NDCardUpgrade* data, int32_t code);
  bool Card_RecvExtractDark(const NDCardExtractDarkStone* data, int32_t code);
  bool Card_RecvInvenExtension(const NDAddCardSlot* data, int32_t code);
  bool Card_RecvGenerate(const NDCardGenerate* data, int32_t code);
  bool Card_RecvSynthesis(const NDCardSynthesis* data, int32_t code);
  bool Card_RecvAwake(const NDCardAwaken* data, int32_t code);
  bool Card_RecvAdd(const NDCardAdd* data, int32_t code);
  bool Card_RecvDestroy(const NDCardDestroy* data, int32_t code);
  bool Deck_RecvUpdate(int32_t code);
  bool Deck_RecvChangeDefault(const NDChangeDefaultDeck* data, int32_t code);
  bool Deck_RecvClearCardInDeck(int32_t code);

  // --- The pending requests -----------------------------------------------------------
  // Clears the whole pending card request without invoking anything.
  void Card_PacketClear() { m_CardCollector.PacketClear(); }
  // The one card request slot is taken (sent and unanswered, or held by a result screen).
  bool Card_IsPacketPending() const { return m_CardCollector.IsPending(); }
  // Both markers to None (the card menu opening); nothing else changes.
  void ResetPacketState();
  EnchantRes Card_GetEnchantRes() const { return m_CardCollector.EnchantResult; }
  int32_t Card_GetPickedDBC(int32_t idx) const { return m_CardCollector.GetPickedDBC(idx); }
  const std::vector<int32_t>& Card_GetSendDataDBCList() const { return m_CardCollector.PickedListDBC; }

  // --- Cards ----------------------------------------------------------------------------
  GCardData* Card_Find(uint32_t index) { return m_CardCollector.Find(index); }
  const GCardCollection::CardMap& Card_GetList() const { return m_CardCollector.Cards; }
  // Every owned card index, in collection order.
  std::vector<uint32_t> Card_GetOrig() const;
  int32_t Card_GetCardCount() const { return m_CardCollector.GetCardCount(); }
  int32_t Card_GetMaxInvenCount() const { return m_CardCollector.MaxCount; }
  int32_t Card_GetExtensionCount() const { return m_CardCollector.GetExtensionCount(); }
  bool Card_IsAddableSlotEnough() const { return m_CardCollector.IsAddableSlotEnough(); }
  bool Card_IsDefaultSlotCount() const { return m_CardCollector.IsDefaultSlotCount(); }
  bool Card_IsSpaceEnough(int32_t count) const { return Card_IsSpaceEnoughCount() >= count; }
  // Free slots; negative when the server granted fewer slots than cards owned.
  int32_t Card_IsSpaceEnoughCount() const { return m_CardCollector.MaxCount - m_CardCollector.GetCardCount(); }
  int32_t Card_GetRareCount() const { return m_CardCollector.m_RareCount; }
  int32_t Card_GetHeroCount() const { return m_CardCollector.m_HeroCount; }
  int32_t Card_GetImmotalCount() const { return m_CardCollector.m_ImmotalCount; }
  int32_t Card_GetLegendCount() const { return m_CardCollector.m_LegendCount; }
  int32_t Card_GetMythCount() const { return m_CardCollector.m_MythCount; }
  std::optional<std::vector<uint32_t>> Card_GetNewCards() const { return m_CardCollector.GetNewCards(); }
  void Card_EndNewNotice() { m_CardCollector.NewNoticeEnd(); }
  bool Card_CopyFrom(const GCardData& card) { return m_CardCollector.CopyFrom(card); }
  bool Card_Add(const GCardData& card) { return m_CardCollector.AddCard(card, true); }
  bool Card_Remove(const GCardData& card) { return m_CardCollector.RemoveCard(card); }
  bool Card_Remove(uint32_t index) { return m_CardCollector.RemoveCard(index); }
  std::optional<std::vector<GCardData*>> Card_FindCards(const std::string& name) {
    return m_CardCollector.FindCards(name);
  }
  void Card_ClearCards() { m_CardCollector.ClearCards(); }
  float Card_GetAddStoneStates(int32_t cardTableId, const std::string& propertyName) {
    return m_CardCollector.GetAddStoneStates(cardTableId, propertyName);
  }
  int32_t Card_GetAddTypeStates(int32_t cardTableId) const { return m_CardCollector.GetAddTypeStates(cardTableId); }

  // --- Decks ----------------------------------------------------------------------------
  GCardDeckCollection& DeckCollector() { return m_DeckCollector; }
  GCardCollection& CardCollector() { return m_CardCollector; }
  GCardDeckData* Deck_GetDefault() const { return m_DeckCollector.DefaultDeck.get(); }
  // Empty without a default deck.
  std::string Deck_GetDefaultID() const;
  // -1 without a default deck.
  int32_t Deck_GetDefaultIndex() const { return m_DeckCollector.GetDefaultIndex(); }
  // 0 without a default deck.
  int32_t Deck_GetDefaultScore() const;
  const std::vector<DeckPtr>& Deck_GetDecks() const { return m_DeckCollector.Decks; }
  int32_t Deck_GetCount() const { return m_DeckCollector.GetDeckCount(); }
  // The deck at the position; none with "Out of Range" outside the list.
  GCardDeckData* Deck_GetbyIndex(int32_t position) const;
  GCardDeckData* Deck_Find(const std::string& id) const { return m_DeckCollector.FindDeck(id); }
  bool Deck_CopyFrom(const GCardDeckData& deck) { return m_DeckCollector.CopyFrom(deck); }
  void Deck_ClearDecks() { m_DeckCollector.ClearDecks(); }
  void Deck_ClearAll() { m_DeckCollector.ClearAll(); }
  // Sets the default deck here only; nothing is sent.
  void Deck_SetDefault(const DeckPtr& deck) { m_DeckCollector.DefaultDeck = deck; }
  void Deck_SetSelected(const std::string& id) { m_DeckCollector.SetSelected(id, false); }
  void Deck_ClearSelected() { m_DeckCollector.SetSelected("", true); }
  const std::string& Deck_GetSelected() const { return m_DeckCollector.SelectedDeck; }
  GCardDeckData* Deck_GetSelectedData() const { return m_DeckCollector.GetSelectedData(); }
  int32_t Deck_GetMaxCount() const { return m_DeckCollector.MaxCount(); }
  void Deck_CalcDefaultScore() { m_DeckCollector.CalcDefaultScore(); }
  // Whether some deck holds the card; false with "Id is not correct : {0}"
  // for a card not owned.
  bool Deck_IsCardInDeck(uint32_t index) const;
  // The table ids of the default deck's cards in deck order (cards not owned
  // skipped with a warning); none with "Default deck is null" without one.
  std::optional<std::vector<int32_t>> Deck_GetDefaultMDBList() const;
  // How many of the default deck's owned cards have that usage type (Type_SpellUsage).
  int32_t Deck_GetDefaultCountByType(int32_t usage) const;

  // --- Selection --------------------------------------------------------------------------
  void Card_SetSelectMax(int32_t count) { m_CardCollector.SelectMaxCount = count; }
  void Card_SetSelectedMax(int32_t count) { m_CardCollector.SelectMaxCount = count; }
  int32_t Card_GetSelectedMaxCount() const { return m_CardCollector.SelectMaxCount; }
  // False (nothing changed) when the selection is full; an index may be added twice.
  bool Card_AddSelected(uint32_t index) { return m_CardCollector.AddSelected(index); }
  // Removes the first occurrence.
  bool Card_RemoveSelected(uint32_t index) { return m_CardCollector.RemoveSelected(index); }
  // True when the removed index no longer occurs in the selection.
  bool Card_RemoveAtSelected(int32_t position) { return m_CardCollector.RemoveAtSelected(position); }
  int32_t Card_GetSelectedCnt() const { return static_cast<int32_t>(m_CardCollector.SelectedCards.size()); }
  std::vector<uint32_t>& Card_GetSelectedCards() { return m_CardCollector.SelectedCards; }
  GCardData* Card_FindInSelected(uint32_t index) { return m_CardCollector.FindInSelected(index); }
  void Card_ClearSelected() { m_CardCollector.SelectedCards.clear(); }
  void Card_SelectDownGradeCards() { m_CardCollector.SelectDownGradeCards(); }
  void Card_SetLastSelected(uint32_t index) { m_CardCollector.LastSelectedCard = index; }
  uint32_t Card_GetLastSelected() const { return m_CardCollector.LastSelectedCard; }
  void Card_ClearLastSelected() { m_CardCollector.LastSelectedCard = 0; }
  GCardData* Card_GetLastSelectedData() { return m_CardCollector.Find(m_CardCollector.LastSelectedCard); }
  const DBC_Card* Card_GetLastSelectedDBC();
  bool Card_GetLastAlive() const { return m_CardCollector.IsLastAlive; }
  void Card_SetLastAlive(bool alive) { m_CardCollector.IsLastAlive = alive; }
  void SetLastClickedObject(engine::GameObject* obj);
  engine::GameObject* Card_GetLastPicked() const;

  // --- Flag marking of the card lists --------------------------------------------------
  // Against the default deck (the deck editor): Used for its cards, NAEquip
  // for cards whose group is full there or that belong to another job.
  void UI_DefaultStateUpdate();
  // The given cards against every deck (the paged list): Used, and
  // NotAvaliable for job-less cards in a deck.
  void StateUpdate(const std::vector<uint32_t>& targets);
  // For the growth tabs: Used for cards in any deck, NotAvaliable for the
  // cards the open tab of the card menu cannot take ("Where is Main?" and no
  // NotAvaliable while the menu is not open).
  void UI_SearchUsedCards();

 private:
  friend class GSingletoneByClass<GCardDeckMgr>;
  GCardDeckMgr() = default;

  GCardCollection m_CardCollector;
  GCardDeckCollection m_DeckCollector;
};
