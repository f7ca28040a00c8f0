/*
 * Derives display texts and bonus values from a card row and splits the dotted tags used in card
 * texts. The card methods read the row's own columns and look up related spell and stone rows,
 * changing nothing.
 */
#include "masterdata/tables/DBC_Card.h"

#include "core/GFormat.h"
#include "core/GLog.h"
#include "masterdata/store/DBC_TableImpl.h"
#include "masterdata/tables/DBC_Item_HolyStone.h"
#include "masterdata/tables/DBC_Spell.h"

DBC_DEFINE_TABLE(DBC_Card)

std::string DBC_Card::NameWithLevel() const {
  // Level 1 and below show the bare name; level 3 adds " +3".
  if (CardLevel < 2) return CardName();
  return GFormat::Format("{0} +{1}", CardName(), CardLevel);
}

std::vector<DBC_CardEffectLine> DBC_Card::EffectLines() const {
  const std::pair<int32_t, const std::string*> lines[] = {
      {SpellEffect01, &EffectValue01}, {SpellEffect02, &EffectValue02}, {SpellEffect03, &EffectValue03},
      {SpellEffect04, &EffectValue04}, {SpellEffect05, &EffectValue05}};
  std::vector<DBC_CardEffectLine> out;
  // Empty slots are skipped and the order kept, so kinds 5, 0, 7 give two lines. Each line points
  // at a string of this row and must not outlive it.
  for (const auto& [kind, text] : lines)
    if (kind != 0) out.push_back({static_cast<Type_CardEffect>(kind), text});
  return out;
}

const DBC_Spell* DBC_Card::TagSpell() const { return DBC_Spell::GetById(ID); }

float DBC_Card::HolyStoneBonus(std::span<const DBC_Item_HolyStone* const> equipped, std::string_view field) const {
  float sum = 0;
  for (const DBC_Item_HolyStone* stone : equipped) {
    // Empty slots and stones of another group add nothing: values 5 and 10 of this group and 7 of
    // another give 15.
    if (!stone || stone->HolyStoneGroupID != GroupId) continue;
    const auto value = stone->GetValueByName(field);
    if (!value) {
      GLog::LogWarning("Property is wrong");
      // An unknown field ends the loop, and the sum so far is returned.
      break;
    }
    if (!value->isText) sum += value->number;
  }
  return sum;
}

DBC_CardTextTag DBC_CardTextTag::Parse(std::string_view tagText) {
  DBC_CardTextTag tag;
  std::string* parts[] = {&tag.Table, &tag.Field, &tag.Option};
  for (std::string* part : parts) {
    const size_t dot = tagText.find('.');
    *part = std::string(tagText.substr(0, dot));
    // "A.B" stops here with Option empty; in "A.B.C.D" the fourth part is dropped after three
    // rounds.
    if (dot == std::string_view::npos) break;
    tagText.remove_prefix(dot + 1);
  }
  return tag;
}

std::string DBC_CardTextTag::UndefinedText() const {
  return GFormat::Format("[ Undefined ] Tag1 : {0}, Tag2 : {1}, Tag3 : {2}", Table, Field, Option);
}
