#include "combat/auto/GAutoSpellAiMgr.h"

#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "core/GUtil_Random.h"
#include "masterdata/tables/DBC_Card.h"
#include "net/protocol/GPlayerData.h"
#include "presentation/camera/GGameCameraManager.h"
#include "startup/GMainModeMgr.h"
#include "world/avatar/GAvatar.h"

namespace {

const std::vector<engine::Ref<GUICard>>* HandList() {
  GUICardMgr* cards = GUICardMgr::Get();
  GUICardHands* hands = cards ? cards->GetCardHands() : nullptr;
  return hands ? &hands->GetHands() : nullptr;
}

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
  GUICardMgr* cards = GUICardMgr::Get();
  if (!cards || cards->IsDisableCards()) return;
  if (GGameCameraManager::IsSafe() && GGameCameraManager::Get()->IsCameraAnimationMode()) return;
  m_StateCtrl.Update();
}

void GAutoSpellAiMgr::AutoStart() {
  m_IsStart = true;
  m_StateCtrl.Change(eAutoSpellAiState::Start);
}

void GAutoSpellAiMgr::AutoEnd() {
  m_IsStart = false;
  m_StateCtrl.Change(eAutoSpellAiState::End);
}

void GAutoSpellAiMgr::ToggleButton() {
  if (m_IsStart)
    AutoEnd();
  else
    AutoStart();
}

int32_t GAutoSpellAiMgr::GetCurrentMana() const {
  GUICardMgr* cards = GUICardMgr::Get();
  return cards ? cards->GetCurrentMP() : 0;
}

float GAutoSpellAiMgr::GetHpPercent() const {
  const GPlayerData* me = GAvatar::FindPlayerData();
  return me ? Share(me->Hp, me->HpMax) : 1.0f;
}

float GAutoSpellAiMgr::GetMpPercent() const {
  const GPlayerData* me = GAvatar::FindPlayerData();
  return me ? Share(me->Mp, me->MpMax) : 1.0f;
}

bool GAutoSpellAiMgr::IsSafeCard(const GUICard* card) const {
  const auto* hands = HandList();
  if (!card || !hands) return false;
  for (const auto& held : *hands)
    if (held.Get() == card) return true;
  return false;
}

GUICard* GAutoSpellAiMgr::GetCard(Type_CardCondition condition) const {
  const auto* hands = HandList();
  if (!hands) return nullptr;
  for (const auto& held : *hands)
    if (held && held->CardMDB && held->CardMDB->CardCondition == static_cast<int32_t>(condition)) return held.Get();
  return nullptr;
}

GUICard* GAutoSpellAiMgr::GetCardByRandom() const {
  const auto* hands = HandList();
  if (!hands || hands->empty()) return nullptr;
  return (*hands)[static_cast<size_t>(GUtil::Random(0, static_cast<int>(hands->size())))].Get();
}

CardConditionResult GAutoSpellAiMgr::GetCardSelect(int32_t requireManaCount, GUICard*& card) const {
  card = nullptr;
  GUICardMgr* cards = GUICardMgr::Get();
  if (!cards || cards->IsDisableCards()) return CardConditionResult::Fail_CardDisable;
  const auto* hands = HandList();
  if (!hands) return CardConditionResult::Fail_CardDisable;
  if (hands->empty()) return CardConditionResult::Fail_CardEmpty;
  card = GetCardByRandom();
  if (!card) return CardConditionResult::Fail_CardEmpty;
  return CardConditionCheck(card, requireManaCount);
}

CardConditionResult GAutoSpellAiMgr::CardConditionCheck(const GUICard* card, int32_t requireManaCount) const {
  if (!card || !card->CardMDB) return CardConditionResult::Fail_CardInvalid;
  if (GetCurrentMana() - card->CardMDB->ConsumeMP < requireManaCount) return CardConditionResult::Fail_Mana;
  switch (static_cast<Type_CardCondition>(card->CardMDB->CardCondition)) {
    case Type_CardCondition::Heal:
      if (GetHpPercent() >= HealCardHpPercent) return CardConditionResult::Fail_HealPercent;
      break;
    case Type_CardCondition::ManaHeal:
      if (GetMpPercent() >= ManaCardMpPercent) return CardConditionResult::Fail_ManaPercent;
      break;
    case Type_CardCondition::FullHand: {
      const auto* hands = HandList();
      if (hands && static_cast<int32_t>(hands->size()) >= FullHandCardCount) return CardConditionResult::Fail_FullHand;
      break;
    }
    case Type_CardCondition::Revolution:
      return CardConditionResult::Fail_Revolution;
    default:
      break;
  }
  return card->IsAutoVaildCard() ? CardConditionResult::Success : CardConditionResult::Fail_CardInvalid;
}
