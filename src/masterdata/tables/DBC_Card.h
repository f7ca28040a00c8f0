#pragma once
// Cards: table "Card", one row per card and level; the rows of one card share
// `GroupId`. Readers find rows by the card id (`ID`) only.
// Script and EffectValue01..05 are format texts whose items carry text tags
// ("{0:Spell.Dmg01.Float1}", see DBC_CardTextTag).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_CardEffect.h"

class DBC_Item_HolyStone;
class DBC_Spell;

#define DBC_Card_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                  \
  COL(std::string, CardDevName)     \
  LANG(CardName)                    \
  COL(int32_t, GroupId)             \
  COL(int32_t, Job)                 \
  COL(int32_t, CardRare)            \
  COL(int32_t, CardIllust)          \
  COL(int32_t, CardLevel)           \
  COL(int32_t, UsageType)           \
  COL(bool, KeyCard)                \
  COL(int32_t, CardCondition)       \
  COL(int32_t, CardFaction)         \
  COL(int32_t, CardSchool)          \
  COL(int32_t, ConsumeHP)           \
  COL(int32_t, ConsumeMP)           \
  COL(int32_t, SpellID)             \
  COL(int32_t, SellGold)            \
  COL(int32_t, CardScore)           \
  COL(std::string, IconName)        \
  LANG(Script)                      \
  COL(int32_t, SpellEffect01)       \
  COL(std::string, EffectValue01)   \
  COL(int32_t, SpellEffect02)       \
  COL(std::string, EffectValue02)   \
  COL(int32_t, SpellEffect03)       \
  COL(std::string, EffectValue03)   \
  COL(int32_t, SpellEffect04)       \
  COL(std::string, EffectValue04)   \
  COL(int32_t, SpellEffect05)       \
  COL(std::string, EffectValue05)   \
  LANG(CardDefinition)              \
  LANG(CardDefShort)

// One effect line of a card: its kind and its tagged text.
struct DBC_CardEffectLine {
  Type_CardEffect Kind = Type_CardEffect::None;
  const std::string* Text = nullptr;  // points into the row
};

class DBC_Card : public DBC_Row<DBC_Card> {
  DBC_TABLE(DBC_Card)

  // The name as card faces show it: `CardName` at level 1, "{0} +{1}" (name,
  // level) from level 2.
  std::string NameWithLevel() const;
  // Effect lines 1 to 5 in order; a kind of 0 is no line.
  std::vector<DBC_CardEffectLine> EffectLines() const;

  // The spell row whose columns the card's "Spell" tags read: the one whose ID
  // is the card's own ID (not `SpellID`); none without such a row.
  const DBC_Spell* TagSpell() const;
  // What equipped holy stones add to a tag's column: the sum of the property
  // `field` over the stones of the card's group (HolyStoneGroupID equal to
  // GroupId). A stone's text property adds nothing; a name the stone row does
  // not have logs "Property is wrong" and ends the sum there.
  float HolyStoneBonus(std::span<const DBC_Item_HolyStone* const> equipped, std::string_view field) const;
};

// The tag of one format item of a card text: table word, column and option,
// written "Spell.Dmg01.Float1". Missing parts are empty; parts after the third
// are ignored.
struct DBC_CardTextTag {
  std::string Table;
  std::string Field;
  std::string Option;

  static DBC_CardTextTag Parse(std::string_view tagText);
  // Only the table word "Spell" names a figure of the card.
  bool IsSpell() const { return Table == "Spell"; }
  // What a tag of any other table word shows.
  std::string UndefinedText() const;
};
