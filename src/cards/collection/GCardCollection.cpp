/*
 * Keeps the owned cards in the order received, with lookup by index, and runs the card requests to
 * the server. Begin records the operation and its callbacks; the matching Recv_ method changes the
 * cards, publishes the analytics event and calls back. RecvSuccess and RecvFailed then clear the
 * request, while RecvAction holds it so that a window can still read the picks and the result
 * until PacketClear. Add and remove cards through AddCard and RemoveCard, which keep the rarity
 * counters and new marks in step.
 */
#include "cards/collection/GCardCollection.h"

#include <algorithm>

#include "cards/collection/GCardDeckData.h"
#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Card_Awakening.h"
#include "masterdata/tables/DBC_Card_Making.h"
#include "masterdata/tables/DBC_Card_Reinforcement.h"
#include "masterdata/tables/DBC_Card_Synthesis.h"
#include "masterdata/tables/DBC_Item_HolyStone.h"
#include "masterdata/types/Type_CardRare.h"
#include "net/GTCPSender.h"
#include "net/protocol/CardGuid.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/OperationCode.h"
#include "net/protocol/records/CardMessages.h"
#include "player/badges/GNewMarkInfo_Card.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/items/GItemMgr.h"
#include "world/avatar/GAvatar.h"
#include "net/GGameEvents.h"

// Supplies the names ToString gives for EnchantResult in the upgrade event.
G_ENUM_TABLE(EnchantRes, G_ENCHANT_RES_VALUES)

namespace {

using Op = OperationCode;

using GameEvent::CardDetail;

CardDetail CardText(uint32_t tableId) { return CardDetail::Card(static_cast<int32_t>(tableId)); }

// Tells the card operation with its details in order.
void Indicate(const char* operation, std::vector<CardDetail> details) {
  GEventHub::Publish(GameEvent::CardOperation{operation, std::move(details)});
}

}  // namespace

// --- CardMap -------------------------------------------------------------------

GCardData* GCardCollection::CardMap::find(uint32_t index) {
  // The index holds iterators into m_Order, so that container must keep iterators valid when other
  // cards are added or erased. A returned pointer lasts until its own card is erased or the map is
  // cleared.
  auto it = m_Index.find(index);
  return it == m_Index.end() ? nullptr : &*it->second;
}

const GCardData* GCardCollection::CardMap::find(uint32_t index) const {
  auto it = m_Index.find(index);
  return it == m_Index.end() ? nullptr : &*it->second;
}

bool GCardCollection::CardMap::insert(const GCardData& card) {
  // The first card under an index wins; a second one would leave an entry in m_Order that the
  // index cannot reach.
  if (contains(card.ObjectID)) return false;
  m_Order.push_back(card);
  m_Index.emplace(card.ObjectID, std::prev(m_Order.end()));
  return true;
}

bool GCardCollection::CardMap::erase(uint32_t index) {
  auto it = m_Index.find(index);
  if (it == m_Index.end()) return false;
  // The list entry goes first, since its iterator is read out of the index entry erased next.
  m_Order.erase(it->second);
  m_Index.erase(it);
  return true;
}

void GCardCollection::CardMap::clear() {
  m_Index.clear();
  m_Order.clear();
}

// --- The owned cards -----------------------------------------------------------

GCardCollection::GCardCollection() = default;

bool GCardCollection::Recv_Initialize(const std::vector<int64_t>* cards, int32_t invenCount) {
  // The collection asked for again completes its enchantment unless the
  // request was given up meanwhile (the card menu opened again).
  m_ListAskedAgain = m_ListAskedAgain && m_OpCode == Op::CARD_LIST;
  // The list's arrival ends the pending operation even when there are no cards; in that case the
  // owned cards stay as they were.
  m_OpCode = Op::None;
  if (!cards) return false;
  // A collection asked for again keeps the growth windows' selection, as far
  // as its cards are still owned.
  const std::vector<uint32_t> selected = m_ListAskedAgain ? SelectedCards : std::vector<uint32_t>{};
  // Also empties SelectedCards, which is why the selection was copied before. Pointers obtained
  // from Find are invalid from here on.
  ClearAll();
  // Set before the cards go in, because AddCard compares the count with it.
  MaxCount = invenCount;
  for (int64_t raw : *cards) {
    const CardGuid guid(raw);
    if (!DBC_Card::GetById(guid.Entry())) {
      GLog::LogWarning("Wrong Table Card is In CardCollection. Entry : {0}", guid.Entry());
      continue;
    }
    // Cards from the full list are not new: they get neither the flag nor a mark.
    AddCard(GCardData(guid), false);
  }
  for (uint32_t index : selected)
    if (Cards.contains(index)) SelectedCards.push_back(index);
  return true;
}

bool GCardCollection::AddCard(const GCardData& card, bool isNew) {
  // A warning and no limit: with MaxCount 100 the 101st card is logged and still added.
  if (GetCardCount() >= MaxCount) GLog::LogWarning("Card is Full................ Check Data or Test Version");
  if (Cards.contains(card.ObjectID)) {
    GLog::LogWarning("Cards already has a Key");
    return false;
  }
  const DBC_Card* row = card.GetMDBData();
  if (!row) {
    GLog::LogWarning("Table does not exit this value. Table ID :{0}", card.EntryID);
    return false;
  }
  // The flag is set on a copy, so the caller's card stays unchanged.
  GCardData added = card;
  if (isNew && !added.HasFlag(ItemSlotFlag::NewArrival)) {
    added.SetFlag(ItemSlotFlag::NewArrival);
    GNewMarkMgr::Get()->OnAddNewData(
        NewMarkType::Card, GNewMarkInfo_Card::CardData{added.ObjectID, static_cast<int32_t>(added.EntryID)});
  }
  // Duplicates and unknown rows have been refused by now, so the insert below succeeds and the
  // counter matches it.
  CountRare(row->CardRare, +1);
  Cards.insert(added);
  return true;
}

// The index is passed on by value, so the argument may be the stored card that is about to be
// erased.
bool GCardCollection::RemoveCard(const GCardData& card) { return RemoveCard(card.ObjectID); }

bool GCardCollection::RemoveCard(uint32_t index) {
  const GCardData* card = Cards.find(index);
  if (!card) return false;
  // Counter and mark are updated while the card still exists; its table row can no longer be found
  // through it after the erase.
  if (const DBC_Card* row = card->GetMDBData()) CountRare(row->CardRare, -1);
  GNewMarkMgr::Get()->OnRemoveNewData(NewMarkType::Card, index);
  return Cards.erase(index);
}

GCardData* GCardCollection::Find(uint32_t index) { return Cards.find(index); }
const GCardData* GCardCollection::Find(uint32_t index) const { return Cards.find(index); }

bool GCardCollection::CopyFrom(const GCardData& card) {
  GCardData* mine = Cards.find(card.ObjectID);
  if (!mine) return false;
  mine->CopyFromAnother(card);
  return true;
}

void GCardCollection::ClearCards() {
  Cards.clear();
  // The counters describe Cards and must be reset with it. The selection is left alone; ClearAll
  // empties that as well.
  m_RareCount = m_HeroCount = m_ImmotalCount = m_LegendCount = m_MythCount = 0;
}

void GCardCollection::ClearAll() {
  ClearCards();
  SelectedCards.clear();
}

std::optional<std::vector<uint32_t>> GCardCollection::GetNewCards() const {
  std::vector<uint32_t> out;
  for (const GCardData& card : Cards)
    if (card.HasFlag(ItemSlotFlag::NewArrival)) out.push_back(card.ObjectID);
  // No new card is reported as nullopt, so a returned vector has at least one index.
  if (out.empty()) return std::nullopt;
  return out;
}

void GCardCollection::NewNoticeEnd() {
  // Clears the flags on the cards; the marks held by GNewMarkMgr are not touched here.
  for (GCardData& card : Cards) card.ClearFlag(ItemSlotFlag::NewArrival);
}

std::optional<std::vector<GCardData*>> GCardCollection::FindCards(const std::string& name) {
  std::vector<GCardData*> out;
  for (GCardData& card : Cards) {
    const DBC_Card* row = DBC_Card::GetById(card.EntryID);
    // The pointers lead into the collection and become invalid when their card is removed or the
    // list is received again.
    if (row && row->CardName() == name) out.push_back(&card);
  }
  if (out.empty()) return std::nullopt;
  return out;
}

void GCardCollection::CountRare(int32_t rare, int32_t step) {
  // Adding passes +1 and removing -1 through the same switch, so a rarity outside these five is
  // skipped both times and leaves no imbalance.
  switch (static_cast<Type_CardRare>(rare)) {
    case Type_CardRare::Rare: m_RareCount += step; return;
    case Type_CardRare::Hero: m_HeroCount += step; return;
    case Type_CardRare::Legend: m_LegendCount += step; return;
    case Type_CardRare::Immortal: m_ImmotalCount += step; return;
    case Type_CardRare::Myth: m_MythCount += step; return;
    default: GLog::LogWarning("This Rare Type is wrong"); return;
  }
}

uint32_t GCardCollection::AddNewCard(int64_t rawId) {
  const CardGuid guid(rawId);
  // The result of AddCard is not passed on: the table id is returned even when the card was
  // refused as a duplicate or for its missing row.
  AddCard(GCardData(guid), true);
  return guid.Entry();
}

// --- Card requests ---------------------------------------------------------------

bool GCardCollection::IsBusy() const {
  // A held request counts as busy too, so a window has to call PacketClear before most other
  // requests can start.
  if (m_OpCode == Op::None) return false;
  GLog::LogWarning("Already have Some CardPacket. [{0}]", ToString(m_OpCode));
  return true;
}

// Unlike IsBusy, this turns false once RecvAction has delivered the answer.
bool GCardCollection::IsAwaitingAnswer() const { return m_OpCode != Op::None && !m_Held; }

void GCardCollection::Begin(OperationCode op, SuccessCallback ok, FailCallback fail) {
  m_OpCode = op;
  // Beginning a new request gives up an upgrade that was waiting for the card list. LastID, the
  // picks and EnchantResult are not reset here; PacketClear does that.
  m_ListAskedAgain = false;
  m_Held = false;
  Success = std::move(ok);
  Failed = std::move(fail);
}

void GCardCollection::Send_Protect(uint32_t index, SuccessCallback ok, FailCallback fail) {
  // A held request has run its callbacks and may be taken over; one still
  // waiting for its answer may not, or its callbacks would be lost.
  if (IsBusy() && !m_Held) return;
  Begin(Op::CARD_PROTECT, std::move(ok), std::move(fail));
  LastID = index;
  const GCardData* card = Find(index);
  NDCardProtected data;
  data.Id = index;
  // Asks for the opposite of the card's current state; a card that is not found is asked to be
  // protected.
  data.IsOn = !card || !card->HasFlag(ItemSlotFlag::Protected);
  GTCPSender::CardProtect(data);
}

void GCardCollection::Send_ExtractHoly(uint32_t index, SuccessCallback ok, FailCallback fail) {
  if (IsBusy()) return;
  Begin(Op::CARD_EXTRACT_HOLY, std::move(ok), std::move(fail));
  LastID = index;
  // The table id is kept now because the answer removes the card, and GetPickedDBC must still be
  // able to name it.
  if (const GCardData* card = Find(index)) PickedListDBC.push_back(static_cast<int32_t>(card->EntryID));
  GTCPSender::CardExtractHoly(NDCardExtractHolyStone{index});
}

void GCardCollection::Send_ExtractDark(const std::vector<uint32_t>& indices, SuccessCallback ok, FailCallback fail) {
  if (IsBusy()) return;
  Begin(Op::CARD_EXTRACT_DARK, std::move(ok), std::move(fail));
  // The cards stay in the collection until the server agrees; RemovePicked then works from this
  // list.
  PickedListData = indices;
  NDCardExtractDarkStone data;
  data.Id = indices;
  GTCPSender::CardExtractDark(data);
}

void GCardCollection::Send_Sell(const std::vector<uint32_t>& indices, SuccessCallback ok, FailCallback fail) {
  if (IsBusy()) return;
  Begin(Op::CARD_SELL, std::move(ok), std::move(fail));
  PickedListData = indices;
  GTCPSender::CardSell(NDCardSell{indices});
}

void GCardCollection::Send_Upgrade(const NDCardUpgrade& data, SuccessCallback ok, FailCallback fail) {
  if (IsBusy()) return;
  Begin(Op::CARD_UPGRADE, std::move(ok), std::move(fail));
  // This is the table id before the attempt. Recv_ListAskedAgain needs it to tell success from
  // failure if the cards have to be asked for again.
  if (const GCardData* card = Find(data.Id)) PickedListDBC.push_back(static_cast<int32_t>(card->EntryID));
  LastID = data.Id;
  GTCPSender::CardUpgrade(data);
}

void GCardCollection::Send_AddSlot(SuccessCallback ok, FailCallback fail) {
  if (IsBusy()) return;
  Begin(Op::CARD_INVEN_EXTENSION, std::move(ok), std::move(fail));
  GTCPSender::CardInvenExtension();
}

void GCardCollection::Send_Generate(uint32_t tableId, SuccessCallback ok, FailCallback fail) {
  if (IsBusy()) return;
  Begin(Op::CARD_GENERATE, std::move(ok), std::move(fail));
  GTCPSender::CardGenerate(NDCardGenerate{static_cast<int64_t>(tableId)});
}

void GCardCollection::Send_Synthesis(const std::vector<uint32_t>& materials, SuccessCallback ok, FailCallback fail) {
  if (IsBusy()) return;
  Begin(Op::CARD_SYNTHESIS, std::move(ok), std::move(fail));
  NDCardSynthesis data;
  // The materials are not stored as picks, because the answer names them itself.
  data.MaterialCard = materials;
  GTCPSender::CardSynthesis(data);
}

void GCardCollection::Send_Awake(uint32_t index, SuccessCallback ok, FailCallback fail) {
  if (IsBusy()) return;
  Begin(Op::CARD_AWAKEN, std::move(ok), std::move(fail));
  NDCardAwaken data;
  data.OldCard = index;
  GTCPSender::CardAwake(data);
}

// Ranks the cards of the player's job and sends them as the default deck. The deck manager runs
// the request and receives the callbacks, so no operation is begun here; without a default deck
// neither callback is called.
void GCardCollection::Send_AutoBuild(SuccessCallback ok, FailCallback fail) {
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  const GCardDeckData* defaultDeck = mgr ? mgr->Deck_GetDefault() : nullptr;
  if (!defaultDeck) {
    GLog::LogWarning("Default deck is null");
    return;
  }
  const GPlayerData* player = GAvatar::FindPlayerData();
  // Without player data the job is 0, which no candidate can match, so the order stays empty.
  const int32_t job = player ? player->Job : 0;
  struct Candidate {
    uint32_t index;
    const DBC_Card* row;
  };
  std::vector<Candidate> own;
  for (const GCardData& card : Cards) {
    const DBC_Card* row = DBC_Card::GetById(card.EntryID);
    if (row && row->Job != 0 && row->Job == job) own.push_back({card.ObjectID, row});
  }
  // Highest score first, then lower usage type, then higher table id. Of cards with score 300,
  // equal usage type and ids 12 and 15, and one with score 250, id 15 comes first, then 12, then
  // the 250. Copies of one card keep their order in the collection.
  std::stable_sort(own.begin(), own.end(), [](const Candidate& a, const Candidate& b) {
    if (a.row->CardScore != b.row->CardScore) return a.row->CardScore > b.row->CardScore;
    if (a.row->UsageType != b.row->UsageType) return a.row->UsageType < b.row->UsageType;
    return a.row->ID > b.row->ID;
  });
  std::vector<uint32_t> order;
  order.reserve(own.size());
  for (const Candidate& c : own) order.push_back(c.index);
  const GCardDeckData built(order, defaultDeck->ID);
  mgr->Deck_SendUpdate(built, std::move(ok), std::move(fail), false);
}

// --- Completions -------------------------------------------------------------------

void GCardCollection::PacketClear() {
  // This also gives up a list asked again after an upgrade, since Recv_Initialize then no longer
  // finds CARD_LIST here.
  m_OpCode = Op::None;
  m_Held = false;
  LastID.reset();
  Success = nullptr;
  Failed = nullptr;
  PickedListData.clear();
  PickedListDBC.clear();
  EnchantResult = EnchantRes::NotTry;
}

// Callbacks are copied before they run: a window may clear the request from
// inside its callback.
void GCardCollection::RecvSuccess(const std::any& answer) {
  SuccessCallback ok = Success;
  // The request is still open during the callback: LastID and the picks can be read, but another
  // Send_ of this collection is refused as busy unless the callback clears the request first.
  if (ok) ok(answer);
  PacketClear();
}

void GCardCollection::RecvAction(const std::any& answer) {
  SuccessCallback ok = Success;
  // Set before the callback, so a callback that calls PacketClear leaves the request cleared and
  // not marked as held again.
  m_Held = true;
  if (ok) ok(answer);
}

void GCardCollection::RecvFailed(int32_t code) {
  FailCallback fail = Failed;
  if (fail) fail(code);
  // After a failure nothing is held: picks, LastID and callbacks are gone once the callback has
  // returned.
  PacketClear();
}

int32_t GCardCollection::GetPickedDBC(int32_t idx) const {
  // The picks exist from the request or its answer until PacketClear; outside their range the
  // result is -1, which callers must check.
  if (idx < 0 || idx >= static_cast<int32_t>(PickedListDBC.size())) {
    GLog::LogWarning("idx is not corrected");
    return -1;
  }
  return PickedListDBC[idx];
}

// --- Answers and pushes --------------------------------------------------------------

void GCardCollection::RemovePicked(const char* eventType) {
  for (uint32_t index : PickedListData) {
    const GCardData* card = Find(index);
    // Cards no longer owned are skipped, so positions can shift: picks {7, 8, 9} without card 8
    // give two table ids, and position 1 belongs to card 9.
    if (!card) continue;
    // Copied out because RemoveCard destroys the card that the pointer leads to.
    const uint32_t entry = card->EntryID;
    PickedListDBC.push_back(static_cast<int32_t>(entry));
    Indicate(eventType, {CardText(entry)});
    RemoveCard(index);
  }
}

bool GCardCollection::Recv_Add(const NDCardAdd* data, int32_t) {
  if (!data) return false;
  // The event is published for each raw id in the message, whether or not AddCard accepted the
  // card.
  for (int64_t raw : data->Cards) Indicate("카드획득", {CardText(AddNewCard(raw))});
  return true;
}

bool GCardCollection::Recv_Destroy(const NDCardDestroy* data, int32_t code) {
  if (!data || code != 0) return false;
  // Through RemoveCard, so the rarity counters and the badges follow.
  for (uint32_t index : data->Cards) RemoveCard(index);
  return true;
}

bool GCardCollection::Recv_Protected(int32_t code) {
  if (code != 0) {
    RecvFailed(code);
    return false;
  }
  // The answer carries a code and no card, so the card is the one remembered by the request. If it
  // is gone meanwhile, the failure callback receives code 0.
  GCardData* card = LastID ? Find(*LastID) : nullptr;
  if (!card) {
    RecvFailed(0);
    return false;
  }
  // Toggles the flag, which matches the request because that asked for the opposite state.
  card->ChangeFlag(ItemSlotFlag::Protected);
  RecvSuccess({});
  return true;
}

bool GCardCollection::Recv_Sell(int32_t code) {
  if (code != 0) {
    RecvFailed(code);
    return false;
  }
  // Runs before the callback, which therefore sees the collection without the sold cards and the
  // table ids in the picks.
  RemovePicked("카드판매");
  RecvSuccess({});
  return true;
}

bool GCardCollection::Recv_ExtractHoly(int32_t code) {
  if (code != 0) {
    RecvFailed(code);
    return false;
  }
  const GCardData* card = LastID ? Find(*LastID) : nullptr;
  if (!card) {
    // A card already gone costs the event and the removal, but the request still completes as
    // successful.
    GLog::LogWarning("TAPJOY Error. Find Failed");
  } else {
    Indicate("신석추출", {CardText(card->EntryID)});
    RemoveCard(*LastID);
  }
  RecvAction({});
  return true;
}

bool GCardCollection::Recv_ExtractDark(const NDCardExtractDarkStone* data, int32_t code) {
  // Here the missing record marks the failure, and the code is just passed on to the callback.
  if (!data) {
    RecvFailed(code);
    return false;
  }
  RemovePicked("마석추출");
  // The callback receives the record inside std::any and must cast to exactly
  // NDCardExtractDarkStone; other answers carry other types.
  RecvAction(*data);
  return true;
}

bool GCardCollection::Recv_InvenExtension(const NDAddCardSlot* data, int32_t code) {
  if (!data) {
    RecvFailed(code);
    return false;
  }
  // Count is taken as the new total capacity, not as the number of slots added.
  MaxCount = data->Count;
  RecvAction(*data);
  return true;
}

bool GCardCollection::Recv_Generate(const NDCardGenerate* data, int32_t code) {
  if (!data) {
    RecvFailed(code);
    return false;
  }
  const uint32_t made = AddNewCard(data->Card);
  // The recipe is needed for the event alone. The two blank details keep the material in fourth
  // place; without a recipe this is logged and the new card is delivered all the same.
  if (const DBC_Card_Making* recipe = DBC_Card_Making::FindByResultCard(static_cast<int32_t>(made)))
    Indicate("카드제작", {CardText(made), {}, {}, CardDetail::ItemUse(recipe->MaterialID, recipe->Count)});
  else
    GLog::LogTapJoy("CardGenerate");
  RecvAction(made);
  return true;
}

bool GCardCollection::Recv_Synthesis(const NDCardSynthesis* data, int32_t code) {
  if (!data) {
    RecvFailed(code);
    return false;
  }
  // The callback gets a copy in which card indices are replaced by table ids, because the material
  // cards can no longer be looked up after their removal.
  NDCardSynthesis answer = *data;
  std::vector<uint32_t> materials;
  for (uint32_t index : data->MaterialCard) {
    const GCardData* card = Find(index);
    if (!card) continue;
    materials.push_back(card->EntryID);
    RemoveCard(index);
  }
  answer.MaterialCard = materials;
  // The materials leave before the new card enters, so a full collection has room for it when
  // AddCard checks the count.
  const uint32_t made = AddNewCard(data->NewCard);
  answer.NewCard = made;
  const DBC_Card_Synthesis* recipe = nullptr;
  // The event needs exactly two materials that were still owned. With another number, or without a
  // recipe for the first one's rarity, a log line is written and the synthesis completes as usual.
  if (materials.size() == 2) {
    Indicate("카드합성", {CardText(materials[0]), CardText(materials[1]), CardText(made)});
    if (const DBC_Card* first = DBC_Card::GetById(materials[0])) recipe = DBC_Card_Synthesis::FindByRare(first->CardRare);
  }
  if (materials.size() != 2 || !recipe) GLog::LogTapJoy("CardSynthesis");
  RecvAction(answer);
  return true;
}

bool GCardCollection::Recv_Awake(const NDCardAwaken* data, int32_t code) {
  if (!data) {
    RecvFailed(code);
    return false;
  }
  NDCardAwaken answer = *data;
  if (const GCardData* old = Find(data->OldCard)) {
    // As with the synthesis, the callback gets table ids in place of the index and the raw id; the
    // old one has to be read before the card is removed.
    answer.OldCard = old->EntryID;
    RemoveCard(data->OldCard);
  }
  const uint32_t made = AddNewCard(data->NewCard);
  answer.NewCard = made;
  if (DBC_Card_Awakening::FindByResultCard(static_cast<int32_t>(made)))
    Indicate("카드각성", {CardText(made)});
  else
    GLog::LogTapJoy("CardGenerate");
  RecvAction(answer);
  return true;
}

bool GCardCollection::Recv_Upgrade(const NDCardUpgrade* data, int32_t code) {
  GCardData* card = data ? Find(data->Id) : nullptr;
  // The record must name the card that was asked for; without a remembered card, any owned card is
  // accepted.
  const bool askedCard = card && (!LastID || data->Id == *LastID);
  // The server reported success but did not name the asked card, which is still owned. With LastID
  // 40 and a record for card 0, the outcome is unknown, so the lists are requested and the
  // callbacks wait for them.
  if (code == 0 && m_OpCode == Op::CARD_UPGRADE && LastID && Find(*LastID) && !askedCard) {
    AskAgainAfterUpgrade();
    return false;
  }
  if (!card) {
    RecvFailed(code);
    return false;
  }
  // The table id is passed by value, since CompleteUpgrade overwrites it in the card.
  CompleteUpgrade(*card, *data, card->EntryID);
  return true;
}

void GCardCollection::CompleteUpgrade(GCardData& card, const NDCardUpgrade& record, uint32_t entryBefore) {
  // Materials are looked up by the row before the attempt, because its rarity and level determine
  // what was consumed.
  const DBC_Card* row = DBC_Card::GetById(entryBefore);
  const DBC_Card_Reinforcement* reinforcement = row ? DBC_Card_Reinforcement::Find(row->CardRare, row->CardLevel) : nullptr;
  if (!reinforcement) GLog::LogWarning("Something Error in ReInforecment Find");
  // With 1005 before, a record of 1006 is a success and 1005 a failure. A record of 0 is neither
  // and leaves EnchantResult as it was.
  const bool succeeded = record.Entry != entryBefore && record.Entry != 0;
  if (succeeded) {
    EnchantResult = EnchantRes::Success;
    card.EntryID = record.Entry;
    // Must follow the new table id, as the deck score is calculated anew from the changed card.
    if (GCardDeckMgr* mgr = GCardDeckMgr::Get()) mgr->Deck_CalcDefaultScore();
  } else if (record.Entry == entryBefore) {
    EnchantResult = EnchantRes::Failed;
  }
  // Without a reinforcement row the materials become blank details, so the event keeps its six
  // positions.
  auto material = [&](int32_t id, int32_t count) {
    return reinforcement ? CardDetail::ItemUse(id, count) : CardDetail{};
  };
  // On success the first detail is the id one below the new one: 1006 is reported as 1005 to 1006.
  // This relies on consecutive ids for consecutive levels.
  Indicate("강화", {CardText(succeeded ? record.Entry - 1 : record.Entry), CardText(card.EntryID),
                   CardDetail::Text(ToString(EnchantResult)),
                   material(reinforcement ? reinforcement->MaterialID01 : 0, reinforcement ? reinforcement->Count01 : 0),
                   material(reinforcement ? reinforcement->MaterialID02 : 0, reinforcement ? reinforcement->Count02 : 0),
                   material(reinforcement ? reinforcement->MaterialID03 : 0, reinforcement ? reinforcement->Count03 : 0)});
  RecvAction(record);
}

void GCardCollection::AskAgainAfterUpgrade() {
  // LastID must be set here; Recv_Upgrade has checked it.
  GLog::LogWarning("CARD_UPGRADE answer does not say what became of card {0}: the cards and the bag are asked again",
                   *LastID);
  // The operation changes to CARD_LIST without Begin, so callbacks, LastID and the recorded table
  // id survive and the collection stays busy until the list arrives.
  m_OpCode = Op::CARD_LIST;
  m_ListAskedAgain = true;
  GTCPSender::InvenInfo();
  GTCPSender::CardList();
}

void GCardCollection::Recv_ListAskedAgain(bool applied) {
  // Recv_Initialize has already reset the operation when a list was applied, so the flag alone
  // decides then; otherwise the request must still be waiting for the list.
  const bool asked = m_ListAskedAgain && (applied || m_OpCode == Op::CARD_LIST);
  m_ListAskedAgain = false;
  if (!asked) return;
  GCardData* card = applied && LastID ? Find(*LastID) : nullptr;
  const int32_t before = PickedListDBC.empty() ? 0 : PickedListDBC.front();
  // Without the card or its earlier table id the outcome cannot be determined, and the request
  // ends as failed with code 0.
  if (!card || before <= 0) {
    RecvFailed(0);
    return;
  }
  // Restored so that the held request appears as an upgrade again, just as after a direct answer.
  m_OpCode = Op::CARD_UPGRADE;
  // The card comes back with its table id after the attempt.
  NDCardUpgrade record;
  record.Id = *LastID;
  record.Entry = card->EntryID;
  // The received list already holds the new table id, so the earlier one is compared: 1005 before
  // and 1006 now is a success, 1005 again a failure.
  CompleteUpgrade(*card, record, static_cast<uint32_t>(before));
}

// --- Selection -------------------------------------------------------------------------

bool GCardCollection::AddSelected(uint32_t index) {
  // Limits the number alone; whether the card is owned or already selected is left to the caller.
  if (static_cast<int32_t>(SelectedCards.size()) >= SelectMaxCount) return false;
  SelectedCards.push_back(index);
  return true;
}

bool GCardCollection::RemoveSelected(uint32_t index) {
  auto it = std::find(SelectedCards.begin(), SelectedCards.end(), index);
  if (it == SelectedCards.end()) return false;
  SelectedCards.erase(it);
  return true;
}

bool GCardCollection::RemoveAtSelected(int32_t position) {
  if (position < 0 || position >= static_cast<int32_t>(SelectedCards.size())) return false;
  const uint32_t index = SelectedCards[position];
  SelectedCards.erase(SelectedCards.begin() + position);
  // Tells whether the index is gone from the selection: {5, 7} at position 0 leaves {7} and gives
  // true.
  return std::find(SelectedCards.begin(), SelectedCards.end(), index) == SelectedCards.end();
}

GCardData* GCardCollection::FindInSelected(uint32_t index) {
  if (std::find(SelectedCards.begin(), SelectedCards.end(), index) == SelectedCards.end()) return nullptr;
  // Removing a card does not touch the selection, so a selected index can still give null here.
  return Find(index);
}

void GCardCollection::SelectDownGradeCards() {
  // Rebuilt on each call, because its pointers do not outlive the removal of their cards.
  m_TempCardHolder.clear();
  for (GCardData& card : Cards)
    if (!card.HasFlag(ItemSlotFlag::Used) && DBC_Card::GetById(card.EntryID)) m_TempCardHolder.push_back(&card);
  // Lowest rarity first, then lowest MP cost, then lowest table id. The comparison reads the rows
  // without a check, which the filter above allows by taking just cards that have one.
  std::stable_sort(m_TempCardHolder.begin(), m_TempCardHolder.end(), [](const GCardData* a, const GCardData* b) {
    const DBC_Card* x = DBC_Card::GetById(a->EntryID);
    const DBC_Card* y = DBC_Card::GetById(b->EntryID);
    if (x->CardRare != y->CardRare) return x->CardRare < y->CardRare;
    if (x->ConsumeMP != y->ConsumeMP) return x->ConsumeMP < y->ConsumeMP;
    return x->ID < y->ID;
  });
  // With room for 10 and 8 selected, two cards are added; a full selection is left unchanged.
  const int32_t free = SelectMaxCount - static_cast<int32_t>(SelectedCards.size());
  if (free < 1) return;
  for (int32_t k = 0; k < free && k < static_cast<int32_t>(m_TempCardHolder.size()); ++k) {
    // Searches from the start each time and skips cards already selected, so earlier choices are
    // kept and no card is added twice.
    auto next = std::find_if(m_TempCardHolder.begin(), m_TempCardHolder.end(), [&](const GCardData* card) {
      return std::find(SelectedCards.begin(), SelectedCards.end(), card->ObjectID) == SelectedCards.end();
    });
    if (next == m_TempCardHolder.end()) break;
    SelectedCards.push_back((*next)->ObjectID);
  }
}

// --- Bonuses ------------------------------------------------------------------------------

float GCardCollection::GetAddStoneStates(int32_t cardTableId, const std::string& propertyName) {
  GItemMgr* items = GItemMgr::Get();
  // Fetched again on each call, so a change of equipped stones shows at once; without an item
  // manager the map is empty and the bonus is 0.
  m_CurHolyStoneInfo = items ? items->GetEquipedHolystoneList() : decltype(m_CurHolyStoneInfo){};
  const DBC_Card* row = DBC_Card::GetById(cardTableId);
  if (!row) {
    GLog::LogWarning("This MDB is Wrong  or id is not correct");
    return 0;
  }
  // Stones are grouped by the card's GroupId, so cards of one group share the same equipped
  // stones.
  auto stones = m_CurHolyStoneInfo.find(row->GroupId);
  if (stones == m_CurHolyStoneInfo.end()) return 0;
  return row->HolyStoneBonus(stones->second, propertyName);
}

int32_t GCardCollection::GetAddTypeStates(int32_t cardTableId) const {
  const DBC_Card* row = DBC_Card::GetById(cardTableId);
  if (!row) {
    GLog::LogWarning("This MDB is Wrong  or id is not correct");
    return 0;
  }
  // Bonuses are kept per card faction. A faction without an entry gives 0, the same value as an
  // unknown card, which is told apart by the log alone.
  auto step = CurCardTypeAdd.find(row->CardFaction);
  return step == CurCardTypeAdd.end() ? 0 : step->second;
}
