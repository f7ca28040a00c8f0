/*
 * Reports the entry into a battle field as five "Battle" events, sent in the order entry,
 * equipment in two parts, default deck in two parts. Indicate asks ModeText first and stops when
 * the field type has no text. The mode and level are read once and shared by the five events,
 * whose first field is the same "Battle_" text with the instance id, which ties them together.
 * Party, opponent, items and deck are read from their managers, and a missing manager gives
 * placeholder values, not a missing event.
 */
#include "account/GTapjoyIndicatorEntry.h"

#include "account/GTapjoyIndicator.h"
#include "cards/collection/GCardDeckMgr.h"
#include "core/GFormat.h"
#include "core/GLog.h"
#include "masterdata/enumtables/DBC_Type_DifficultyBattle.h"
#include "masterdata/enumtables/DBC_Type_ScenarioField.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/types/Type_EntryMember.h"
#include "masterdata/types/Type_EntryMemberStatus.h"
#include "masterdata/types/Type_EquipSlot.h"
#include "masterdata/types/Type_Field.h"
#include "masterdata/types/Type_SpellUsage.h"
#include "net/protocol/GItemData.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/GStageEntryMember.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "world/avatar/GAvatar.h"
#include "stage/entry/GEntryCommonStageMgr.h"
#include "stage/entry/GArenaMgr.h"
#include "player/social/GPvpMgr.h"

using TI = GTapjoyIndicator;

std::optional<std::string> GTapjoyIndicatorEntry::ModeText(const DBC_Field& field) {
  switch (static_cast<Type_Field>(field.FieldType)) {
    case Type_Field::BattleField: {
      const DBC_Type_ScenarioField* scenario = DBC_Type_ScenarioField::GetById(field.ScenarioField);
      // A scenario without a row still sends its events, under "모험(NULL)".
      return GFormat::Format("모험({0})", scenario ? scenario->DevName : std::string(EMPTY));
    }
    case Type_Field::RaidField: return std::string("도전(레이드)");
    case Type_Field::TrainField: return std::string("도전(열차돌파전)");
    case Type_Field::PVPField: return std::string("도전(PVP)");
    case Type_Field::ArenaField: return std::string("도전(아레나)");
    case Type_Field::WeekdayField: return std::string("도전(요일던전)");
    // No text means no events: Indicate here and GTapjoyIndicatorCard::Use both return on it, so a
    // new field type needs a case above to be reported.
    default: return std::nullopt;
  }
}

std::string GTapjoyIndicatorEntry::DifficultyName(const DBC_Field& field) {
  if (const DBC_Type_DifficultyBattle* d = DBC_Type_DifficultyBattle::GetById(field.Difficulty)) return d->DevName;
  GLog::LogTapJoy("DBC_Type_DifficultyBattle Error Field Id : {0}", field.ID);
  return EMPTY;
}

namespace {

// The opponent of a duel (the duel's target) or of the arena (its prepared opponent).
uint32_t OpponentId(Type_Field type) {
  // Types other than PvP are taken as the arena, so the caller checks the type first. Without the
  // manager the answer is 0.
  if (type == Type_Field::PVPField) return GPvpMgr::IsSafe() ? GPvpMgr::Get()->GetTargetPlayerId() : 0;
  return GArenaMgr::IsSafe() ? GArenaMgr::Get()->GetTargetPlayerId() : 0;
}

// An equipped item as "name_rarity_level"; "NULL" for an empty slot.
std::string Equipped(Type_EquipSlot slot) {
  GItemMgr* items = GItemMgr::Get();
  if (!items) return TI::EMPTY_ONLY;
  auto& equipped = items->GetEquip();
  auto it = equipped.find(slot);
  // A slot that is absent, holds a null item or holds an item without data counts as empty.
  if (it == equipped.end() || !it->second || !it->second->ItemData) return TI::EMPTY_ONLY;
  return TI::ItemStr(it->second->GetTableId(), it->second->ItemData->Level);
}

// The cards of deck positions [from, from + 15) by name; "NULL" beyond the deck.
void DeckCards(TI::Items& fields, const std::vector<int32_t>& cards, size_t from) {
  // Adds 15 fields however short the deck is: for 20 cards, the call from position 15 adds five
  // names and then ten "NULL".
  for (size_t i = from; i < from + 15; ++i)
    fields.emplace_back(i < cards.size() ? TI::CardNameStr(cards[i]) : std::string(TI::EMPTY_ONLY));
}

}  // namespace

void GTapjoyIndicatorEntry::Indicate(uint32_t instanceId, const DBC_Field& field) {
  std::optional<std::string> mode = ModeText(field);
  if (!mode) return;
  const auto type = static_cast<Type_Field>(field.FieldType);
  const std::string battle = "Battle_" + std::to_string(instanceId);
  const std::string level = TI::Level();
  const std::string phrase = TI::PlayerPhrase();

  // 1. The entry: stage, difficulty, the game-master and party members, the opponent.
  std::string gm1 = EMPTY, gm2 = EMPTY, party1 = EMPTY, party2 = EMPTY;
  // Entry members are read just for adventure and raid fields; the other modes keep "NULL" in
  // these four fields.
  if (type == Type_Field::BattleField || type == Type_Field::RaidField) {
    bool firstGm = true, firstParty = true;
    GEntryCommonStageMgr* entry = GEntryCommonStageMgr::Get();
    const std::vector<GStageEntryMember> none;
    // The empty list stands in for a missing manager, so the loop then runs zero times.
    for (const GStageEntryMember& m : entry ? entry->GetCurMembers() : none) {
      // A game-master member counts whatever its status, the others just when ready. The first of
      // each kind fills the first field, and later ones go to the second, where the last one
      // stays.
      const auto kind = static_cast<Type_EntryMember>(m.MemberType);
      if (kind == Type_EntryMember::GM) {
        (firstGm ? gm1 : gm2) = GFormat::Format("GM_{0}", m.MemberId);
        firstGm = false;
      } else if ((kind == Type_EntryMember::Account || kind == Type_EntryMember::Group) &&
                 static_cast<Type_EntryMemberStatus>(m.MemberStatus) == Type_EntryMemberStatus::Ready) {
        (firstParty ? party1 : party2) = std::to_string(m.MemberId);
        firstParty = false;
      }
    }
  }
  // "NULL" tells that the mode has no opponent, while "0" comes from a duel or arena whose manager
  // is not available.
  std::string target = EMPTY;
  if (type == Type_Field::PVPField || type == Type_Field::ArenaField)
    target = std::to_string(OpponentId(type));
  TI::TrackEvent("Battle", *mode, level,
                 TI::Param_Str({battle, "입장", field.StageName, DifficultyName(field), phrase, gm1, gm2, party1, party2,
                                target}),
                 TI::GetAvatarNUM(field.ReqPowerPoint), 0);

  // 2. and 3. The equipment.
  using S = Type_EquipSlot;
  // The fifteen slots and the two leading texts would need 17 fields, one more than a parameter
  // text holds, hence two events. This one fills 2 + 7 = 9 fields and the next 2 + 8 = 10; the
  // rest is padding.
  TI::Items equip1 = {battle, "입장장비1"};
  for (S slot : {S::Deco, S::Helmet, S::Shoulder, S::Belt, S::Boots, S::Charm, S::Necklace})
    equip1.emplace_back(Equipped(slot));
  const GPlayerData* avatar = GAvatar::FindPlayerData();
  TI::TrackEvent("Battle", *mode, level, TI::Param_Str(equip1),
                 TI::Param_Num({avatar ? avatar->EquipSet : 0, avatar ? avatar->CombatPoint : 0}), 0);
  TI::Items equip2 = {battle, "입장장비2"};
  for (S slot : {S::Weapon, S::Armor, S::Gauntlet, S::Ring, S::Earmuff, S::AvatarWeapon, S::AvatarBody,
                 S::AvatarBooster})
    equip2.emplace_back(Equipped(slot));
  TI::TrackEvent("Battle", *mode, level, TI::Param_Str(equip2), TI::Param_Num({}), 0);

  // 4. and 5. The default deck, half in each (a parameter text keeps 16 fields,
  // so the last card of each half is not told).
  GCardDeckMgr* cards = GCardDeckMgr::Get();
  const GCardDeckData* deck = cards ? cards->Deck_GetDefault() : nullptr;
  std::vector<int32_t> deckCards;  // table ids by position; 0 for a card not owned
  if (deck)
    for (uint32_t index : deck->Cards) {
      const GCardData* card = cards->Card_Find(index);
      // The 0 keeps the place of a card that is not found, so the cards after it stay at their
      // deck positions.
      deckCards.push_back(card ? static_cast<int32_t>(card->EntryID) : 0);
    }
  TI::Items deck1 = {battle, "입장배틀덱1"};
  DeckCards(deck1, deckCards, 0);
  TI::Items deckNumbers;
  // A deck implies that the card manager exists, so the calls below need no check of their own.
  // Without a deck the number text stays empty.
  if (deck) {
    using U = Type_SpellUsage;
    auto count = [&](U usage) { return cards->Deck_GetDefaultCountByType(static_cast<int32_t>(usage)); };
    // The deck index is told counting from one: index 0 becomes 1.
    deckNumbers = {cards->Deck_GetDefaultIndex() + 1, cards->Deck_GetDefaultScore(), count(U::Attack),
                   count(U::Defence), count(U::Special)};
  }
  TI::TrackEvent("Battle", *mode, level, TI::Param_Str(deck1), TI::Param_Num(deckNumbers), 0);
  TI::Items deck2 = {battle, "입장배틀덱2"};
  // Continues at position 15, where the first half stopped; a deck of 15 cards or fewer gives
  // "NULL" throughout.
  DeckCards(deck2, deckCards, 15);
  TI::TrackEvent("Battle", *mode, level, TI::Param_Str(deck2), TI::Param_Num({}), 0);
}
