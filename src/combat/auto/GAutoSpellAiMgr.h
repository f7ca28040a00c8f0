#pragma once
// The auto spell AI: while switched on it plays the local player's cards in
// battle, through the card hand exactly as a player's release would; the
// server still decides every cast.
//
// About once a second it decides: a heal card first when the avatar's hit
// points are at or below 30 %; otherwise a 30 % chance to take a random card
// at once (waiting for up to 3 missing mana), else a wait of 3 to 8 s and up
// to five tries a second apart before a full-hand, heal or random card is
// used regardless. Its machine advances only in a combat field, with the
// cards enabled, no camera animation playing, switched on and not paused;
// otherwise it is frozen in its state while its timers run on game time.
//
// Contract: one instance for the run (scene-object singleton). It reads and
// plays the hand through the hand's window interface (GHandWindows) and holds
// a card by its object's id: a card that left the hand is dropped at the next
// check. The tuning below is fixed at construction. Main thread only.

#include <cstdint>
#include <optional>

#include "cards/hand/GHandWindows.h"
#include "combat/auto/CardConditionResult.h"
#include "combat/auto/GAutoSpellAiStateCtrl.h"
#include "core/GSingletoneByComponent.h"
#include "masterdata/types/Type_CardCondition.h"

class GAutoSpellAiMgr : public GSingletoneByComponent<GAutoSpellAiMgr> {
 public:
  GAutoSpellAiStateCtrl m_StateCtrl;
  float DefaultWaitTime = 1.0f;
  int32_t CardChoice_ManaLimit = -3;
  float CardChoicePercent = 0.3f;
  float CardWaitTimeMin = 3.0f;
  float CardWaitTimeMax = 8.0f;
  float CardWaitTimeTick = 1.0f;
  float HealCardHpPercent = 0.3f;
  float ManaCardMpPercent = 0.3f;
  int32_t FullHandCardCount = 3;
  int32_t TimeChoiceRetryCount = 5;

  void OnCreateInstance() override;
  void OnDestroyInstance() override;
  void Update() override;

  void AutoStart();
  void AutoEnd();
  // The battle HUD's auto-skill button: off when on, else on.
  void ToggleButton();
  bool IsStart() const { return m_IsStart; }
  // The AI exists and is switched on (it is not made by asking).
  static bool IsRunning() { return IsSafe() && Get()->IsStart(); }
  void SetPause(bool isPause) { m_IsPause = isPause; }
  bool IsPause() const { return m_IsPause; }
  void OnModeEnd() {}

  int32_t GetCurrentMana() const;
  // The avatar's Hp / HpMax and Mp / MpMax; 1 (full) while the avatar or its
  // maximum is unknown, so that no heal is forced on missing data.
  float GetHpPercent() const;
  float GetMpPercent() const;
  // The card (by its object's id) as the hand now holds it; none once it
  // left the hand.
  std::optional<HandCard> FindCard(int32_t objectId) const;
  // The card is still in the hand.
  bool IsSafeCard(int32_t objectId) const { return FindCard(objectId).has_value(); }
  // The first card of the hand, in hand order, whose row has the condition.
  std::optional<HandCard> GetCard(Type_CardCondition condition) const;
  std::optional<HandCard> GetCardByRandom() const;
  // A random card of the hand and whether it may be played with a mana
  // balance down to `requireManaCount`.
  CardConditionResult GetCardSelect(int32_t requireManaCount, std::optional<HandCard>& card) const;
  CardConditionResult CardConditionCheck(const HandCard& card, int32_t requireManaCount) const;

 private:
  bool m_IsStart = false;
  bool m_IsPause = false;
};
