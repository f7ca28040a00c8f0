#pragma once
// The card deck of the simulated player: draw pile, hand (at most 5 cards),
// used-card history, shuffles and recalls, the checks that decide whether a
// card may be used, the faction combo, MP cost and block modifiers, and the
// timer that draws a card every 2000 ms. Every change of the hand is reported
// with the card messages the game server sends, through the simulated server,
// before the operation returns. Owned by its player for the player's whole
// life; Init comes before any card or hand operation. Main thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/TickTimer.h"
#include "masterdata/types/Type_School.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/records/CardMessages.h"

class DBC_Card;
class DBC_Spell;
class GVirtualPlayer;
namespace Tutorial::Spells {
class SpellTarget;
}  // namespace Tutorial::Spells

namespace Tutorial {

class CardDeckCollection {
 public:
  static constexpr int32_t MaxHandsCards = 5;
  static constexpr int32_t kDrawMillis = 2000;

  explicit CardDeckCollection(GVirtualPlayer* owner);
  ~CardDeckCollection();

  std::vector<uint32_t> Init(const std::vector<uint32_t>& list, int32_t initCardCount);
  void Start() { StartTimer(); }
  void Update(int32_t tick);
  void StartTimer();
  void Stop() { m_CardTimer.Stop(); }
  void StopTimer() { m_CardTimer.Stop(); }
  void ResetTimer();
  bool IsRunning() const { return m_CardTimer.IsRunning(); }

  uint32_t NextCardId() const { return m_QueueCards.empty() ? 0 : m_QueueCards.front(); }
  int32_t CardDeckCount() const { return static_cast<int32_t>(m_QueueCards.size()); }
  uint32_t CurrCardId() const { return m_UsedCards.empty() ? 0 : m_UsedCards.back(); }
  uint32_t PrevCardId() const { return m_UsedCards.size() < 2 ? 0 : m_UsedCards[m_UsedCards.size() - 2]; }
  int32_t PrevCardMp() const { return m_UsedCardMp.size() < 2 ? 0 : m_UsedCardMp[m_UsedCardMp.size() - 2]; }
  bool CanUseCard() const { return m_CardUseTimer < 1; }
  bool IsSpaceEnough(int32_t count) const { return count <= m_LimitedCardCount; }
  GVirtualPlayer* Owner() const { return m_Owner; }
  void LoadForAI() {}
  const std::vector<uint32_t>& HandCards() const { return m_HandCards; }
  const std::deque<uint32_t>& Pile() const { return m_QueueCards; }
  int32_t ShuffleCount() const { return m_ShuffleCount; }
  int32_t ReCallCount() const { return m_ReCallCount; }
  int32_t UseCardTimer() const { return m_CardUseTimer; }
  const std::vector<MpModifier>& MpModifiers() const { return m_MpModifiers; }
  const std::vector<CardBlockModifier>& BlockModifiers() const { return m_BlockModifiers; }
  const std::optional<std::vector<uint32_t>>& ChooseCards() const { return m_ChooseCards; }

  ErrorCode UseCard(uint32_t id);
  void CardFire();
  void UseControlUp();
  void SetUseCardTimer(int32_t t) { m_CardUseTimer += t; }
  const DBC_Spell* GetSpellTemplate(const DBC_Card& row) const;
  bool ConsumeMp(int32_t cost);
  int32_t CalcMp(const DBC_Card& row);
  bool IsBlock(const DBC_Card& row) const;

  std::vector<uint32_t> PickCards(int32_t count) { return GetCards(count); }
  std::vector<uint32_t> GetCards(int32_t count);
  int32_t CardLooting(int32_t count, bool checkMax);
  void PickOneCard() { CardLooting(1, true); }
  ErrorCode TryShuffle();
  ErrorCode TryCardRecall();
  void AllChange();
  void CardChase();
  void CardChaseOne(uint32_t id);
  void CardFullHand();
  void CardFullHandExchange();
  void CardQuickReturn();
  uint32_t CardAddByCondition(const std::function<bool(const DBC_Card&)>& predicate);

  void AddMpModifier(MpModifierType cond, int32_t condVal, int32_t mp, int32_t count);
  void RemoveMpModifier(MpModifierType cond, int32_t condVal, int32_t mp);
  void UpdateMpModifier();
  void AddBlockModifier(CardBlockType cond, int32_t val);
  void RemoveBlockModifier(CardBlockType cond, int32_t val);
  void UpdateBlockModifier();

  void SendAddCardToHands(const std::vector<uint32_t>& cards, bool isCreated);
  void SendRemoveCardsFromHands(const std::vector<uint32_t>& cards);
  void SendIgnoreMp(int32_t mp);
  void SendAddCard(const std::vector<int64_t>& cards);

  const DBC_Spell* CurrSpell = nullptr;
  std::shared_ptr<Spells::SpellTarget> TargetInfo;
  int32_t FactionCombo = 0;
  Type_School CardFaction = Type_School::None;

 private:
  void MoveHandToPile();

  std::vector<MpModifier> m_MpModifiers;
  std::vector<CardBlockModifier> m_BlockModifiers;
  std::deque<uint32_t> m_QueueCards;
  std::vector<uint32_t> m_HandCards;
  TickTimer m_CardTimer;
  std::optional<std::vector<uint32_t>> m_ChooseCards;
  int32_t m_CardUseTimer = 0;
  int32_t m_LimitedCardCount = 200;
  std::vector<uint32_t> m_UsedCards;
  std::vector<int32_t> m_UsedCardMp;
  std::vector<uint32_t> m_DefaultCards;
  int32_t m_ShuffleCount = 0;
  int32_t m_ReCallCount = 0;
  GVirtualPlayer* m_Owner;
};

}  // namespace Tutorial
