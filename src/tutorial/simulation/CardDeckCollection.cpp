/*
 * Moves the simulated player's cards between the draw pile and the hand, plays them and sends
 * records of the changes through GVirtualServer. Cards are drawn from the front of the pile, and
 * those put back go to its end. Playing one checks the hand, the blocks and the MP, then leaves
 * CurrSpell and TargetInfo for CardFire(), which gives the cast to the owner. The modifier lists
 * change the cost of later plays or forbid them. Init() has to come first, as it fills the pile
 * and sets the shuffle and recall counts.
 */
#include "tutorial/simulation/CardDeckCollection.h"

#include <algorithm>

#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Player_LevelAbility.h"
#include "masterdata/tables/DBC_Spell.h"
#include "masterdata/types/Type_BattleControl.h"
#include "tutorial/simulation/GVirtualPlayer.h"
#include "tutorial/simulation/GVirtualServer.h"
#include "tutorial/simulation/Spell.h"
#include "tutorial/simulation/SpellFactory.h"

namespace Tutorial {

CardDeckCollection::CardDeckCollection(GVirtualPlayer* owner)
    : m_CardTimer(kDrawMillis, kDrawMillis, [this] { PickOneCard(); }), m_Owner(owner) {}

CardDeckCollection::~CardDeckCollection() = default;

std::vector<uint32_t> CardDeckCollection::Init(const std::vector<uint32_t>& list, int32_t initCardCount) {
  m_DefaultCards = list;
  m_HandCards.clear();
  m_UsedCards.clear();
  m_UsedCardMp.clear();
  CurrSpell = nullptr;
  m_ShuffleCount = 0;
  const int32_t level = m_Owner ? m_Owner->Level() : 0;
  // With no row for the level the count stays 0, so TryShuffle() refuses a full hand.
  if (const auto* row = DBC_Player_LevelAbility::FindByLevel(level)) m_ShuffleCount = row->ShuffleMax;
  m_ReCallCount = 2;
  m_QueueCards.assign(list.begin(), list.end());
  std::vector<uint32_t> drawn = GetCards(initCardCount);
  m_HandCards.insert(m_HandCards.end(), drawn.begin(), drawn.end());
  FactionCombo = 0;
  CardFaction = Type_School::None;
  return m_HandCards;
}

void CardDeckCollection::Update(int32_t tick) {
  m_CardTimer.Update(tick);
  // Counts down without going below 0: with 100 left, a tick of 30 leaves 70 and a tick of 120
  // leaves 0. UseCard() refuses while it is above 0.
  m_CardUseTimer = tick >= m_CardUseTimer ? 0 : m_CardUseTimer - tick;
}

void CardDeckCollection::StartTimer() { m_CardTimer.Start(kDrawMillis, kDrawMillis); }

void CardDeckCollection::ResetTimer() {
  m_CardTimer.Stop();
  StartTimer();
}

std::vector<uint32_t> CardDeckCollection::GetCards(int32_t count) {
  std::vector<uint32_t> taken;
  // Dropped slots do not count towards the total: asked for 2 from 5, 0, 7, 9, this takes 5 and 7
  // and leaves 9. A short pile gives fewer, and a count of 0 or less gives none.
  while (static_cast<int32_t>(taken.size()) < count && !m_QueueCards.empty()) {
    const uint32_t id = m_QueueCards.front();
    m_QueueCards.pop_front();
    if (id != 0) taken.push_back(id);  // an empty slot of the deck list is dropped
  }
  return taken;
}

int32_t CardDeckCollection::CardLooting(int32_t count, bool checkMax) {
  // With a full hand the count becomes 0, so GetCards() returns nothing and no record is sent.
  if (checkMax) count = std::min(count, MaxHandsCards - static_cast<int32_t>(m_HandCards.size()));
  if (m_QueueCards.empty()) return 0;
  std::vector<uint32_t> drawn = GetCards(count);
  if (drawn.empty()) return 0;
  SendAddCardToHands(drawn, false);
  m_HandCards.insert(m_HandCards.end(), drawn.begin(), drawn.end());
  return count;
}

ErrorCode CardDeckCollection::UseCard(uint32_t id) {
  if (m_CardUseTimer > 0) return ErrorCode::CannotUseCard;
  auto inHand = std::find(m_HandCards.begin(), m_HandCards.end(), id);
  if (inHand == m_HandCards.end()) return ErrorCode::NotExitsCardInHands;
  const DBC_Card* row = DBC_Card::GetById(id);
  // A card without its rows cannot be played; nothing changes.
  const DBC_Spell* spell = row ? GetSpellTemplate(*row) : nullptr;
  if (!row || !spell) return ErrorCode::CannotUseCard;
  if (IsBlock(*row)) return ErrorCode::CannotUseCard;
  const int32_t cost = CalcMp(*row);
  // The last check that can refuse the play; once the MP is taken, the card leaves the hand.
  if (!ConsumeMp(cost)) return ErrorCode::NotEnoughMp;
  CurrSpell = spell;
  m_HandCards.erase(inHand);
  if (CurrSpell->CardUseStop && m_Owner) m_Owner->SetNextState(GVirtualObject::eState::Stop, true);
  // The combo counts repeats, not cards: three plays in a row of a new faction give 0, 1, 2, and
  // it stops at 10. Another faction starts again at 0.
  if (row->CardFaction == static_cast<int32_t>(CardFaction)) {
    if (FactionCombo != 10) ++FactionCombo;
  } else {
    FactionCombo = 0;
    CardFaction = static_cast<Type_School>(row->CardFaction);
  }
  TargetInfo = std::make_shared<Spells::SpellTarget>();
  TargetInfo->TriggeredByCard = row;
  TargetInfo->ConsumeMp = cost;
  const auto control = static_cast<Type_BattleControl>(CurrSpell->BattleControl);
  // Only these two cast at once: SelfCast targets the owner, None the owner's current target. For
  // other controls CurrSpell and TargetInfo stay ready, and CardFire() is not called here.
  if (control == Type_BattleControl::None || control == Type_BattleControl::SelfCast) {
    if (m_Owner) TargetInfo->SetUnitTarget(control == Type_BattleControl::SelfCast ? m_Owner : m_Owner->GetTarget());
    CardFire();
  }
  m_UsedCards.push_back(id);
  m_UsedCardMp.push_back(cost);
  return ErrorCode::Success;
}

void CardDeckCollection::CardFire() {
  if (!CurrSpell || !m_Owner || !SpellFactory::IsSafe()) return;
  std::shared_ptr<Spells::Spell> spell = SpellFactory::Get()->CreateSpell(m_Owner, CurrSpell->ID, CurrSpell->ScriptID);
  if (!spell) return;
  // Stored before the state change, so the cast is in place when SpellCast begins.
  m_Owner->ReadySpell = std::make_shared<Spells::SpellCast>(spell, TargetInfo);
  m_Owner->SetNextState(GVirtualObject::eState::SpellCast, true);
}

void CardDeckCollection::UseControlUp() {
  // This is the spell held by the owner, not this class's own CurrSpell, which is a table row.
  if (m_Owner && m_Owner->CurrSpell) m_Owner->CurrSpell->FinishChargeChannel();
}

const DBC_Spell* CardDeckCollection::GetSpellTemplate(const DBC_Card& row) const { return DBC_Spell::GetById(row.SpellID); }

bool CardDeckCollection::ConsumeMp(int32_t cost) {
  if (!m_Owner || m_Owner->Mp() < cost) return false;
  m_Owner->SetMp(m_Owner->Mp() - cost);
  return true;
}

// Adds the matching modifiers to the card's base cost, with 0 as the floor: base 3 with All -1 and
// a matching School -3 gives -1, so 0. Calling it changes state, as OneTime entries lose a use and
// go when none is left.
int32_t CardDeckCollection::CalcMp(const DBC_Card& row) {
  int32_t sum = row.ConsumeMP;
  for (size_t i = 0; i < m_MpModifiers.size();) {
    MpModifier& m = m_MpModifiers[i];
    bool remove = false;
    switch (m.Condition) {
      case MpModifierType::All: sum += m.ModMp; break;
      case MpModifierType::OneTime:
        sum += m.ModMp;
        remove = --m.Count <= 0;  // the last use of a one-time modifier
        break;
      case MpModifierType::School: if (m.CondValue == row.CardSchool) sum += m.ModMp; break;
      case MpModifierType::Faction: if (m.CondValue == row.CardFaction) sum += m.ModMp; break;
      case MpModifierType::Usage: if (m.CondValue == row.UsageType) sum += m.ModMp; break;
      case MpModifierType::Target: if (m.CondValue == row.ID) sum += m.ModMp; break;
    }
    // After an erase the next entry sits at index i, so i must not advance.
    if (remove) {
      m_MpModifiers.erase(m_MpModifiers.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  return sum < 1 ? 0 : sum;
}

// One matching entry is enough. OverMp and UnderMp look at the base cost, not the CalcMp() result,
// and include the limit: OverMp 3 blocks cards costing 3 or more.
bool CardDeckCollection::IsBlock(const DBC_Card& row) const {
  for (const CardBlockModifier& b : m_BlockModifiers) {
    switch (b.Condition) {
      case CardBlockType::School: if (row.CardSchool == b.CondValue) return true; break;
      case CardBlockType::Faction: if (row.CardFaction == b.CondValue) return true; break;
      case CardBlockType::Usage: if (row.UsageType == b.CondValue) return true; break;
      case CardBlockType::OverMp: if (row.ConsumeMP >= b.CondValue) return true; break;
      case CardBlockType::UnderMp: if (row.ConsumeMP <= b.CondValue) return true; break;
    }
  }
  return false;
}

void CardDeckCollection::MoveHandToPile() {
  m_QueueCards.insert(m_QueueCards.end(), m_HandCards.begin(), m_HandCards.end());
  m_HandCards.clear();
}

ErrorCode CardDeckCollection::TryShuffle() {
  const auto n = static_cast<int32_t>(m_HandCards.size());
  // A hand below the limit answers Success without spending a shuffle or sending anything.
  if (n < MaxHandsCards) return ErrorCode::Success;
  if (m_ShuffleCount < 1) return ErrorCode::CardShuffle_NotEnoughCount;
  --m_ShuffleCount;
  NDCardShuffle record;
  record.ShuffleCount = m_ShuffleCount;
  GVirtualServer::Send(OperationCode::CARD_SHUFFLE, record);
  MoveHandToPile();
  // The old hand is now at the back, so the waiting cards come first: with two in the pile, both
  // are drawn, followed by the old hand's first n - 2 cards. The hand is empty here, so no limit
  // check is needed.
  CardLooting(n, false);
  return ErrorCode::Success;
}

ErrorCode CardDeckCollection::TryCardRecall() {
  if (m_DefaultCards.empty()) return ErrorCode::CardRecall_Error;
  if (m_ReCallCount < 1) return ErrorCode::CardRecall_NotEnoughCount;
  // The whole default list is added again, whatever is still in the pile or hand, so the pile can
  // hold duplicates.
  m_QueueCards.insert(m_QueueCards.end(), m_DefaultCards.begin(), m_DefaultCards.end());
  --m_ReCallCount;
  NDCardReCall record;
  record.CardCount = static_cast<int32_t>(m_DefaultCards.size());
  record.NextCardId = NextCardId();
  GVirtualServer::Send(OperationCode::CARD_RECALL, record);
  if (m_HandCards.size() <= 4) CardLooting(MaxHandsCards - static_cast<int32_t>(m_HandCards.size()), false);
  return ErrorCode::Success;
}

void CardDeckCollection::AllChange() {
  const auto n = static_cast<int32_t>(m_HandCards.size());
  // Unlike in TryShuffle(), the old hand does not return to the pile, so a short pile leaves a
  // smaller hand.
  SendRemoveCardsFromHands(m_HandCards);
  m_HandCards.clear();
  CardLooting(n, false);
}

void CardDeckCollection::CardChase() {
  if (m_QueueCards.empty()) return;
  // The draw timer is stopped while the choice is open, and CardChaseOne() starts it again. The
  // offered cards, three or fewer from a short pile, are out of the pile meanwhile.
  StopTimer();
  m_ChooseCards = GetCards(3);
  NDCardChaseShow record;
  record.Cards = *m_ChooseCards;
  GVirtualServer::Send(OperationCode::CARD_CHASE_SHOW, record);
}

void CardDeckCollection::CardChaseOne(uint32_t id) {
  if (m_ChooseCards && std::find(m_ChooseCards->begin(), m_ChooseCards->end(), id) != m_ChooseCards->end()) {
    m_HandCards.push_back(id);
    bool skipped = false;
    for (uint32_t other : *m_ChooseCards) {
      // Only one copy of the chosen card is held back: an offer of 4, 4, 7 with 4 chosen puts 4 in
      // the hand and 4, 7 at the back of the pile.
      if (other == id && !skipped) {
        skipped = true;
        continue;
      }
      m_QueueCards.push_back(other);
    }
    m_ChooseCards.reset();
    SendAddCardToHands({id}, false);
  }
  StartTimer();
}

void CardDeckCollection::CardFullHand() {
  if (m_HandCards.size() == MaxHandsCards || m_QueueCards.empty()) return;
  ResetTimer();
  std::vector<uint32_t> drawn = GetCards(MaxHandsCards - static_cast<int32_t>(m_HandCards.size()));
  m_HandCards.insert(m_HandCards.end(), drawn.begin(), drawn.end());
  NDCardFullHand record;
  record.Cards = drawn;
  record.IsExchange = false;
  GVirtualServer::Send(OperationCode::CARD_FULL_HAND, record);
}

void CardDeckCollection::CardFullHandExchange() {
  SendRemoveCardsFromHands(m_HandCards);
  // Returned before the draw, so with a short pile some old cards come straight back.
  MoveHandToPile();
  if (m_QueueCards.empty()) return;
  ResetTimer();
  std::vector<uint32_t> drawn = GetCards(MaxHandsCards);
  m_HandCards.insert(m_HandCards.end(), drawn.begin(), drawn.end());
  NDCardFullHand record;
  record.Cards = drawn;
  record.IsExchange = true;
  GVirtualServer::Send(OperationCode::CARD_FULL_HAND, record);
}

void CardDeckCollection::CardQuickReturn() {
  const uint32_t prev = PrevCardId();
  if (prev == 0) return;
  ResetTimer();
  m_HandCards.push_back(prev);
  NDCardQuickReturn record;
  record.CardId = prev;
  GVirtualServer::Send(OperationCode::CARD_QUICK_RETURN, record);
}

uint32_t CardDeckCollection::CardAddByCondition(const std::function<bool(const DBC_Card&)>& predicate) {
  if (m_HandCards.size() > 6 || m_QueueCards.empty()) return 0;
  ResetTimer();
  const uint32_t nextBefore = NextCardId();
  uint32_t taken = 0;
  std::deque<uint32_t> rest;
  // Walk the pile from its back to its front; the others keep the walk's order.
  for (auto it = m_QueueCards.rbegin(); it != m_QueueCards.rend(); ++it) {
    // Once a card is taken the lookup is skipped and the rest pass through: from 1, 2, 3, 4 with 2
    // and 3 matching, 3 is taken and the pile becomes 4, 2, 1.
    const DBC_Card* row = taken == 0 ? DBC_Card::GetById(*it) : nullptr;
    if (row && predicate(*row)) {
      taken = *it;
      continue;
    }
    rest.push_back(*it);
  }
  m_QueueCards = std::move(rest);
  if (taken == 0) return 0;
  m_HandCards.push_back(taken);
  NDCardAddToHands record;
  record.Cards = {taken};
  record.NextCard = nextBefore;
  record.IsCreated = false;
  GVirtualServer::Send(OperationCode::CARD_ADD_TO_HANDS, record);
  return taken;
}

void CardDeckCollection::AddMpModifier(MpModifierType cond, int32_t condVal, int32_t mp, int32_t count) {
  auto it = std::find_if(m_MpModifiers.begin(), m_MpModifiers.end(),
                         [&](const MpModifier& m) { return m.Condition == cond && m.CondValue == condVal; });
  if (it == m_MpModifiers.end()) {
    m_MpModifiers.push_back(MpModifier{cond, condVal, 0, 0});
    it = m_MpModifiers.end() - 1;
  }
  // Entries with the same condition and value are merged: two adds of -1 give one entry of -2, and
  // removing -1 leaves it at -1.
  it->ModMp += mp;
  it->Count += count;
  UpdateMpModifier();
}

void CardDeckCollection::RemoveMpModifier(MpModifierType cond, int32_t condVal, int32_t mp) {
  auto it = std::find_if(m_MpModifiers.begin(), m_MpModifiers.end(),
                         [&](const MpModifier& m) { return m.Condition == cond && m.CondValue == condVal; });
  if (it == m_MpModifiers.end()) return;
  it->ModMp -= mp;
  UpdateMpModifier();
}

void CardDeckCollection::UpdateMpModifier() {
  NDCardMpMod record;
  record.Modifiers = m_MpModifiers;
  GVirtualServer::Send(OperationCode::CARD_MPMODIFIER, record);
}

void CardDeckCollection::AddBlockModifier(CardBlockType cond, int32_t val) {
  auto it = std::find_if(m_BlockModifiers.begin(), m_BlockModifiers.end(),
                         [&](const CardBlockModifier& b) { return b.Condition == cond && b.CondValue == val; });
  if (it == m_BlockModifiers.end()) {
    m_BlockModifiers.push_back(CardBlockModifier{cond, val, 0});
    it = m_BlockModifiers.end() - 1;
  }
  // Count tells how many adds hold the block, so one added twice ends only with the second
  // RemoveBlockModifier().
  ++it->Count;
  UpdateBlockModifier();
}

void CardDeckCollection::RemoveBlockModifier(CardBlockType cond, int32_t val) {
  auto it = std::find_if(m_BlockModifiers.begin(), m_BlockModifiers.end(),
                         [&](const CardBlockModifier& b) { return b.Condition == cond && b.CondValue == val; });
  if (it == m_BlockModifiers.end()) return;
  if (--it->Count <= 0) m_BlockModifiers.erase(it);
  UpdateBlockModifier();
}

void CardDeckCollection::UpdateBlockModifier() {
  NDCardBlock record;
  for (const CardBlockModifier& b : m_BlockModifiers)
    if (b.Count > 0) record.Blocks.push_back(b);
  GVirtualServer::Send(OperationCode::CARD_BLOCKMODIFIER, record);
}

void CardDeckCollection::SendAddCardToHands(const std::vector<uint32_t>& cards, bool /*isCreated*/) {
  NDCardAddToHands record;
  record.Cards = cards;
  record.NextCard = NextCardId();
  record.IsCreated = false;
  GVirtualServer::Send(OperationCode::CARD_ADD_TO_HANDS, record);
}

void CardDeckCollection::SendRemoveCardsFromHands(const std::vector<uint32_t>& cards) {
  NDCardRemoveFromHands record;
  record.Cards = cards;
  GVirtualServer::Send(OperationCode::CARD_REMOVE_FROM_HANDS, record);
}

void CardDeckCollection::SendIgnoreMp(int32_t mp) {
  NDCardIgnoreMp record;
  // A negative amount is sent as 0.
  record.IgnoreMp = mp < 1 ? 0 : mp;
  GVirtualServer::Send(OperationCode::CARD_IGNORE_MP, record);
}

void CardDeckCollection::SendAddCard(const std::vector<int64_t>& cards) {
  NDCardAdd record;
  record.Cards = cards;
  GVirtualServer::Send(OperationCode::CARD_ADD, record);
}

}  // namespace Tutorial
