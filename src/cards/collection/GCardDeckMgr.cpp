/*
 * Serves as the single entry to the owned cards and the decks: it forwards requests and answers to
 * the two collections, answers questions that need both, and marks cards for the card menu. The
 * initial list fills the cards before the decks, because building a deck looks its cards up. Decks
 * hold card indices only, so queries go from index to owned card to table row and have to cope
 * with a gap at either step. Each marking routine first clears the earlier list marks, then sets
 * them again from the decks and card rows.
 */
#include "cards/collection/GCardDeckMgr.h"

#include <optional>

#include "core/GLog.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/types/Type_CardIllust.h"
#include "masterdata/types/Type_CardRare.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/OperationCode.h"
#include "net/protocol/records/CardMessages.h"
#include "player/GDataWindows.h"
#include "world/avatar/GAvatar.h"

namespace {

// The marks the card lists set; the server's Protected and the new mark stay.
constexpr ItemSlotFlag kListMarks = ItemSlotFlag::Used | ItemSlotFlag::NotAvaliable | ItemSlotFlag::NAEquip;

// The tabs of the card menu that mark the cards they cannot take.
enum class eCardMenuTab : int32_t { DeckEdit = 0, Enchant = 1, Awaken = 2, Synthesis = 3 };
// The Enchant tab marks cards at exactly this level; the Synthesis tab marks those below the next
// constant. With both at 9, a level 8 card can be enchanted but not used for synthesis, and a
// level 9 card the reverse, unless it is Myth.
constexpr int32_t kMaxEnchantLevel = 9;
constexpr int32_t kLowestSynthesisLevel = 9;

}  // namespace

// --- Requests -------------------------------------------------------------------------

void GCardDeckMgr::Card_SendProtect(uint32_t index, SuccessCallback ok, FailCallback fail) {
  m_CardCollector.Send_Protect(index, std::move(ok), std::move(fail));
}
void GCardDeckMgr::Card_SendExtractHoly(uint32_t index, SuccessCallback ok, FailCallback fail) {
  m_CardCollector.Send_ExtractHoly(index, std::move(ok), std::move(fail));
}
void GCardDeckMgr::Card_SendExtractDark(const std::vector<uint32_t>& indices, SuccessCallback ok, FailCallback fail) {
  m_CardCollector.Send_ExtractDark(indices, std::move(ok), std::move(fail));
}
void GCardDeckMgr::Card_SendSell(const std::vector<uint32_t>& indices, SuccessCallback ok, FailCallback fail) {
  m_CardCollector.Send_Sell(indices, std::move(ok), std::move(fail));
}
void GCardDeckMgr::Card_SendUpgrade(const NDCardUpgrade& data, SuccessCallback ok, FailCallback fail) {
  m_CardCollector.Send_Upgrade(data, std::move(ok), std::move(fail));
}
void GCardDeckMgr::Card_SendAddSlot(SuccessCallback ok, FailCallback fail) {
  m_CardCollector.Send_AddSlot(std::move(ok), std::move(fail));
}
void GCardDeckMgr::Card_Generate(uint32_t tableId, SuccessCallback ok, FailCallback fail) {
  m_CardCollector.Send_Generate(tableId, std::move(ok), std::move(fail));
}
void GCardDeckMgr::Card_SendSynthesis(const std::vector<uint32_t>& materials, SuccessCallback ok, FailCallback fail) {
  m_CardCollector.Send_Synthesis(materials, std::move(ok), std::move(fail));
}
void GCardDeckMgr::Card_SendAwake(uint32_t index, SuccessCallback ok, FailCallback fail) {
  m_CardCollector.Send_Awake(index, std::move(ok), std::move(fail));
}
void GCardDeckMgr::Card_SendAutoBuild(SuccessCallback ok, FailCallback fail) {
  m_CardCollector.Send_AutoBuild(std::move(ok), std::move(fail));
}

// Pass origUpdate as true only if the collection's own deck already has the new cards. With false,
// a successful answer loads the sent cards into the default deck.
bool GCardDeckMgr::Deck_SendUpdate(const GCardDeckData& deck, SuccessCallback ok, FailCallback fail,
                                   bool origUpdate) {
  return m_DeckCollector.Send_Update(deck, std::move(ok), std::move(fail), origUpdate);
}
bool GCardDeckMgr::Deck_SendSetDefault(const std::string& id, SuccessCallback ok, FailCallback fail) {
  return m_DeckCollector.Send_SetDefault(id, std::move(ok), std::move(fail));
}
// False means another deck request still holds the marker; nothing was sent and neither callback
// will run.
bool GCardDeckMgr::Deck_SendClearCard(uint32_t index, SuccessCallback ok, FailCallback fail) {
  return m_DeckCollector.Send_ClearCard(index, std::move(ok), std::move(fail));
}

// --- Answers ----------------------------------------------------------------------------

bool GCardDeckMgr::InitRecvData(const NDCardDeckList* data, int32_t) {
  // The order matters: the GCardDeckData constructor looks up every card in the card collection
  // and drops those it does not find, so decks built first would lose cards. If the card list is
  // not applied, the decks are not touched either.
  const bool applied = data && m_CardCollector.Recv_Initialize(&data->Cards, data->InvenCount) &&
                       m_DeckCollector.Recv_Initialize(&data->Decks, data->DefaultDeck);
  // An enchantment waiting for this list completes once the decks are built too.
  m_CardCollector.Recv_ListAskedAgain(applied);
  return applied;
}

bool GCardDeckMgr::Card_RecvProtected(int32_t code) { return m_CardCollector.Recv_Protected(code); }
bool GCardDeckMgr::Card_RecvSell(int32_t code) { return m_CardCollector.Recv_Sell(code); }
bool GCardDeckMgr::Card_RecvExtractHoly(int32_t code) { return m_CardCollector.Recv_ExtractHoly(code); }
bool GCardDeckMgr::Card_RecvUpgrade(const NDCardUpgrade* data, int32_t code) {
  return m_CardCollector.Recv_Upgrade(data, code);
}
bool GCardDeckMgr::Card_RecvExtractDark(const NDCardExtractDarkStone* data, int32_t code) {
  return m_CardCollector.Recv_ExtractDark(data, code);
}
bool GCardDeckMgr::Card_RecvInvenExtension(const NDAddCardSlot* data, int32_t code) {
  return m_CardCollector.Recv_InvenExtension(data, code);
}
bool GCardDeckMgr::Card_RecvGenerate(const NDCardGenerate* data, int32_t code) {
  return m_CardCollector.Recv_Generate(data, code);
}
bool GCardDeckMgr::Card_RecvSynthesis(const NDCardSynthesis* data, int32_t code) {
  return m_CardCollector.Recv_Synthesis(data, code);
}
bool GCardDeckMgr::Card_RecvAwake(const NDCardAwaken* data, int32_t code) {
  return m_CardCollector.Recv_Awake(data, code);
}
bool GCardDeckMgr::Card_RecvAdd(const NDCardAdd* data, int32_t code) { return m_CardCollector.Recv_Add(data, code); }
bool GCardDeckMgr::Card_RecvDestroy(const NDCardDestroy* data, int32_t code) {
  return m_CardCollector.Recv_Destroy(data, code);
}
// A code other than 0 fails an update or a clear, while a change of default fails when its data is
// null.
bool GCardDeckMgr::Deck_RecvUpdate(int32_t code) { return m_DeckCollector.Recv_Update(code); }
bool GCardDeckMgr::Deck_RecvChangeDefault(const NDChangeDefaultDeck* data, int32_t code) {
  return m_DeckCollector.Recv_ChangeDefault(data, code);
}
bool GCardDeckMgr::Deck_RecvClearCardInDeck(int32_t code) { return m_DeckCollector.Recv_CardClear(code); }

void GCardDeckMgr::ResetPacketState() {
  // Only the markers are reset. Deck requests already sent stay queued and still take their
  // answers, but a new clear is accepted again at once.
  m_CardCollector.m_OpCode = OperationCode::None;
  m_DeckCollector.ResetPacketState();
}

// --- Queries ------------------------------------------------------------------------------

std::vector<uint32_t> GCardDeckMgr::Card_GetOrig() const {
  std::vector<uint32_t> out;
  out.reserve(m_CardCollector.Cards.size());
  // Lists the card indices in collection order, as copies the caller may sort or filter freely.
  for (const GCardData& card : m_CardCollector.Cards) out.push_back(card.ObjectID);
  return out;
}

std::string GCardDeckMgr::Deck_GetDefaultID() const {
  const GCardDeckData* deck = Deck_GetDefault();
  // Without a default deck the id is empty, so callers can test for that instead of a null deck.
  return deck ? deck->ID : std::string();
}

int32_t GCardDeckMgr::Deck_GetDefaultScore() const {
  const GCardDeckData* deck = Deck_GetDefault();
  // 0 stands for a missing default deck as well as for a deck that scores nothing.
  return deck ? deck->Score : 0;
}

GCardDeckData* GCardDeckMgr::Deck_GetbyIndex(int32_t position) const {
  // Positions follow the order of Decks. The vector's index operator does not check its range, so
  // this test must come first.
  if (position < 0 || position >= Deck_GetCount()) {
    GLog::LogWarning("Out of Range");
    return nullptr;
  }
  return m_DeckCollector.Decks[position].get();
}

bool GCardDeckMgr::Deck_IsCardInDeck(uint32_t index) const {
  // Ownership is tested first: an index the collection does not hold gives false even if some deck
  // still lists it.
  if (!m_CardCollector.Find(index)) {
    GLog::LogWarning("Id is not correct : {0}", index);
    return false;
  }
  return m_DeckCollector.ContainCardSomewhere(index);
}

std::optional<std::vector<int32_t>> GCardDeckMgr::Deck_GetDefaultMDBList() const {
  const GCardDeckData* deck = Deck_GetDefault();
  // No default deck gives no list, which callers can tell apart from the empty list of an empty
  // deck.
  if (!deck) {
    GLog::LogWarning("Default deck is null");
    return std::nullopt;
  }
  std::vector<int32_t> out;
  for (uint32_t index : deck->Cards) {
    const GCardData* card = m_CardCollector.Find(index);
    if (!card) {
      GLog::LogWarning("Can't Find Card in Deck. ID :{0}", index);
      // A missing card is skipped, not filled in, so positions need not match the deck: with the
      // middle one of three cards missing, the result has two entries and the second belongs to
      // the third card.
      continue;
    }
    out.push_back(static_cast<int32_t>(card->EntryID));
  }
  return out;
}

int32_t GCardDeckMgr::Deck_GetDefaultCountByType(int32_t usage) const {
  const GCardDeckData* deck = Deck_GetDefault();
  if (!deck) return 0;
  int32_t count = 0;
  for (uint32_t index : deck->Cards) {
    const GCardData* card = m_CardCollector.Find(index);
    // A card that is not owned or has no row is left out of the count without a warning.
    const DBC_Card* row = card ? DBC_Card::GetById(card->EntryID) : nullptr;
    if (row && row->UsageType == usage) ++count;
  }
  return count;
}

const DBC_Card* GCardDeckMgr::Card_GetLastSelectedDBC() {
  const GCardData* card = Card_GetLastSelectedData();
  return card ? card->GetMDBData() : nullptr;
}

void GCardDeckMgr::SetLastClickedObject(engine::GameObject* obj) { m_CardCollector.LastPicked.Reset(obj); }
engine::GameObject* GCardDeckMgr::Card_GetLastPicked() const { return m_CardCollector.LastPicked.Get(); }

// --- Marking ---------------------------------------------------------------------------------

void GCardDeckMgr::UI_DefaultStateUpdate() {
  // Clears every owned card before looking at the deck, so without a default deck no list marks
  // remain. Protected and NewArrival are outside the mask and survive.
  for (GCardData& card : m_CardCollector.Cards) card.ClearFlag(kListMarks);
  const GCardDeckData* deck = Deck_GetDefault();
  if (!deck) return;
  for (uint32_t index : deck->Cards) {
    // Marks through the deck's list instead of testing each card, which also brings out indices
    // the collection does not hold.
    if (GCardData* card = m_CardCollector.Find(index))
      card->SetFlag(ItemSlotFlag::Used);
    else
      GLog::LogWarning("CardDeck has wrong card. GUID : {0}, Deck : {1}", index, deck->ID);
  }
  const GPlayerData* player = GAvatar::FindPlayerData();
  for (GCardData& card : m_CardCollector.Cards) {
    // Cards already in the deck are passed over. Otherwise three cards filling a group would be
    // marked as not fitting because of the room they take themselves.
    if (deck->Contains(card.ObjectID)) continue;
    const DBC_Card* row = DBC_Card::GetById(card.EntryID);
    if (!row) continue;
    // With three cards of group 7 in the deck, a fourth owned card of that group is marked here.
    if (!deck->CheckNotAvailableCard(row->GroupId)) card.SetFlag(ItemSlotFlag::NAEquip);
    // A row with a Job below 1 suits every player. Without player data the job test is skipped and
    // only the group limit marks cards.
    if (player && row->Job >= 1 && row->Job != player->Job) card.SetFlag(ItemSlotFlag::NAEquip);
  }
}

// Works out the marks of the given cards alone; all others keep theirs. NAEquip is cleared but not
// set again here, so it comes back with the next UI_DefaultStateUpdate.
void GCardDeckMgr::StateUpdate(const std::vector<uint32_t>& targets) {
  for (uint32_t index : targets) {
    if (GCardData* card = m_CardCollector.Find(index))
      card->ClearFlag(kListMarks);
    else
      GLog::LogWarning("This card's id is wrong. ID : {0}", index);
  }
  // Looks through every deck, not just the default one, so Used here means that any deck holds the
  // card.
  for (const DeckPtr& deck : m_DeckCollector.Decks) {
    for (uint32_t index : targets) {
      if (!deck->Contains(index)) continue;
      GCardData* card = m_CardCollector.Find(index);
      if (!card) continue;
      card->SetFlag(ItemSlotFlag::Used);
      const DBC_Card* row = DBC_Card::GetById(card->EntryID);
      // A used card whose row has Job 0 gets NotAvaliable on top of Used; for other jobs Used
      // stands alone.
      if (row && row->Job == 0) card->SetFlag(ItemSlotFlag::NotAvaliable);
    }
  }
}

void GCardDeckMgr::UI_SearchUsedCards() {
  for (GCardData& card : m_CardCollector.Cards) card.ClearFlag(kListMarks);
  // Used covers all decks in this routine, whereas UI_DefaultStateUpdate marks only the default
  // deck's cards.
  for (const DeckPtr& deck : m_DeckCollector.Decks)
    for (uint32_t index : deck->Cards)
      if (GCardData* card = m_CardCollector.Find(index)) card->SetFlag(ItemSlotFlag::Used);
  // The Used marks are already set at this point, so without a menu tab they stay and only the
  // NotAvaliable marks are left out.
  const std::optional<int32_t> menuTab = GDataWindows::Get().CardMenuTab();
  if (!menuTab) {
    GLog::LogWarning("Where is Main?");
    return;
  }
  const int32_t tab = *menuTab;
  auto cannotTake = [&](const DBC_Card& row) {
    // DeckEdit and any value outside the enum reach the default case, which marks nothing.
    switch (static_cast<eCardMenuTab>(tab)) {
      case eCardMenuTab::Enchant: return row.CardLevel == kMaxEnchantLevel;
      case eCardMenuTab::Awaken: return row.CardIllust == static_cast<int32_t>(Type_CardIllust::IllustCard);
      case eCardMenuTab::Synthesis:
        // Either condition is enough: a Myth card is marked at any level, and any other card only
        // below level 9.
        return row.CardRare == static_cast<int32_t>(Type_CardRare::Myth) || row.CardLevel < kLowestSynthesisLevel;
      default: return false;
    }
  };
  for (GCardData& card : m_CardCollector.Cards) {
    const DBC_Card* row = DBC_Card::GetById(card.EntryID);
    // A card without a table row cannot be judged and stays unmarked. Used and NotAvaliable are
    // separate bits, so a card can carry both.
    if (row && cannotTake(*row)) card.SetFlag(ItemSlotFlag::NotAvaliable);
  }
}
