/*
 * Gates the auto spell state machine and answers its questions about the hand and the avatar.
 * AutoStart and AutoEnd switch the machine, and Update steps it only while every gate is open. The
 * card methods read the hand afresh on each call and return copies, so a result describes the hand
 * at that moment only.
 */
#include "combat/auto/GAutoSpellAiMgr.h"

#include "core/GUtil_Random.h"
#include "net/protocol/GPlayerData.h"
#include "presentation/camera/GGameCameraManager.h"
#include "startup/GMainModeMgr.h"
#include "world/avatar/GAvatar.h"

namespace {

GHandWindows& Hand() { return GHandWindows::Get(); }

// A maximum of zero or less counts as full, which also avoids the division by zero; 30 of 100
// gives 0.3.
float Share(int32_t value, int32_t max) {
  return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 1.0f;
}

}  // namespace

void GAutoSpellAiMgr::OnCreateInstance() { m_StateCtrl.Init(this); }

void GAutoSpellAiMgr::OnDestroyInstance() {
  m_StateCtrl.Clear();
  GSingletoneByComponent::OnDestroyInstance();
}

void GAutoSpellAiMgr::Update() {
  if (!m_IsStart || m_IsPause) return;
  GMainModeMgr* modes = GMainModeMgr::GetIfSafe();
  if (!modes || !modes->IsCombatField()) return;
  if (Hand().IsDisableCards()) return;
  if (GGameCameraManager::IsSafe() && GGameCameraManager::Get()->IsCameraAnimationMode()) return;
  m_StateCtrl.Update();
}

// Leaves m_IsPause alone, so a pause set earlier still holds the machine after a start.
void GAutoSpellAiMgr::AutoStart() {
  m_IsStart = true;
  m_StateCtrl.Change(eAutoSpellAiState::Start);
}

void GAutoSpellAiMgr::AutoEnd() {
  // From here on Update returns at its first check, so the End state gets no steps from this
  // manager.
  m_IsStart = false;
  m_StateCtrl.Change(eAutoSpellAiState::End);
}

void GAutoSpellAiMgr::ToggleButton() {
  if (m_IsStart)
    AutoEnd();
  else
    AutoStart();
}

int32_t GAutoSpellAiMgr::GetCurrentMana() const { return Hand().GetCurrentMP(); }

float GAutoSpellAiMgr::GetHpPercent() const {
  const GPlayerData* me = GAvatar::FindPlayerData();
  return me ? Share(me->Hp, me->HpMax) : 1.0f;
}

float GAutoSpellAiMgr::GetMpPercent() const {
  const GPlayerData* me = GAvatar::FindPlayerData();
  return me ? Share(me->Mp, me->MpMax) : 1.0f;
}

std::optional<HandCard> GAutoSpellAiMgr::FindCard(int32_t objectId) const {
  if (objectId == 0) return std::nullopt;
  const auto hands = Hand().HandCards();
  if (!hands) return std::nullopt;
  for (const HandCard& held : *hands)
    if (held.objectId == objectId) return held;
  return std::nullopt;
}

std::optional<HandCard> GAutoSpellAiMgr::GetCard(Type_CardCondition condition) const {
  const auto hands = Hand().HandCards();
  if (!hands) return std::nullopt;
  for (const HandCard& held : *hands)
    if (held.objectId != 0 && held.hasRow && held.condition == static_cast<int32_t>(condition)) return held;
  return std::nullopt;
}

std::optional<HandCard> GAutoSpellAiMgr::GetCardByRandom() const {
  const auto hands = Hand().HandCards();
  if (!hands || hands->empty()) return std::nullopt;
  // Draws once over all entries. An entry with object id 0 yields no card, even if other entries
  // hold one.
  const HandCard& drawn = (*hands)[static_cast<size_t>(GUtil::Random(0, static_cast<int>(hands->size())))];
  if (drawn.objectId == 0) return std::nullopt;
  return drawn;
}

CardConditionResult GAutoSpellAiMgr::GetCardSelect(int32_t requireManaCount, std::optional<HandCard>& card) const {
  // Emptied first so that an early failure never leaves an old card behind. A card refused by
  // CardConditionCheck does stay filled in, so the caller must look at the result and not just at
  // the card.
  card.reset();
  if (Hand().IsDisableCards()) return CardConditionResult::Fail_CardDisable;
  const auto hands = Hand().HandCards();
  if (!hands) return CardConditionResult::Fail_CardDisable;
  if (hands->empty()) return CardConditionResult::Fail_CardEmpty;
  card = GetCardByRandom();
  if (!card) return CardConditionResult::Fail_CardEmpty;
  return CardConditionCheck(*card, requireManaCount);
}

CardConditionResult GAutoSpellAiMgr::CardConditionCheck(const HandCard& card, int32_t requireManaCount) const {
  if (card.objectId == 0 || !card.hasRow) return CardConditionResult::Fail_CardInvalid;
  // A negative limit allows for missing mana: with 4 mana and a limit of -3, a card costing 6
  // leaves -2 and passes, while one costing 8 leaves -4 and fails.
  if (GetCurrentMana() - card.consumeMp < requireManaCount) return CardConditionResult::Fail_Mana;
  switch (static_cast<Type_CardCondition>(card.condition)) {
    case Type_CardCondition::Heal:
      // At exactly the threshold the card is refused; the mana check below works the same way.
      if (GetHpPercent() >= HealCardHpPercent) return CardConditionResult::Fail_HealPercent;
      break;
    case Type_CardCondition::ManaHeal:
      if (GetMpPercent() >= ManaCardMpPercent) return CardConditionResult::Fail_ManaPercent;
      break;
    case Type_CardCondition::FullHand: {
      const auto hands = Hand().HandCards();
      // With a limit of 3, a hand of three cards refuses this one and a hand of two lets it
      // through.
      if (hands && static_cast<int32_t>(hands->size()) >= FullHandCardCount) return CardConditionResult::Fail_FullHand;
      break;
    }
    case Type_CardCondition::Revolution:
      return CardConditionResult::Fail_Revolution;
    default:
      break;
  }
  return card.autoValid ? CardConditionResult::Success : CardConditionResult::Fail_CardInvalid;
}
