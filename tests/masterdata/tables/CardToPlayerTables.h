#pragma once
// The card, item, field, map and mode, arena, monster, NPC and player tables
// and the fixture files that hold them, for the tests of this folder.

#include <initializer_list>
#include <string>

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_ArenaLeague.h"
#include "masterdata/tables/DBC_ArenaParameter.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Card_Awakening.h"
#include "masterdata/tables/DBC_Card_DarkStoneExtraction.h"
#include "masterdata/tables/DBC_Card_HolyStoneExtraction.h"
#include "masterdata/tables/DBC_Card_InvenSlot.h"
#include "masterdata/tables/DBC_Card_Making.h"
#include "masterdata/tables/DBC_Card_Reinforcement.h"
#include "masterdata/tables/DBC_Card_Synthesis.h"
#include "masterdata/tables/DBC_Card_Synthesis_Pool.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Field_Difficulty.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Item_Advancement.h"
#include "masterdata/tables/DBC_Item_Decomposition.h"
#include "masterdata/tables/DBC_Item_InvenSlot.h"
#include "masterdata/tables/DBC_Item_Reinforcement.h"
#include "masterdata/tables/DBC_Item_Set.h"
#include "masterdata/tables/DBC_Item_StorageSlot.h"
#include "masterdata/tables/DBC_Map_Area.h"
#include "masterdata/tables/DBC_Map_Challenge.h"
#include "masterdata/tables/DBC_Map_Field.h"
#include "masterdata/tables/DBC_Map_Stage.h"
#include "masterdata/tables/DBC_Mode_Raid.h"
#include "masterdata/tables/DBC_Mode_WeekDayDungeon.h"
#include "masterdata/tables/DBC_Monster.h"
#include "masterdata/tables/DBC_Monster_AI.h"
#include "masterdata/tables/DBC_Monster_FormulaConstant.h"
#include "masterdata/tables/DBC_Monster_ImmuneConstant.h"
#include "masterdata/tables/DBC_NPC_ShopSecret.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/tables/DBC_Npc_Button.h"
#include "masterdata/tables/DBC_Npc_Contents.h"
#include "masterdata/tables/DBC_Npc_Portal.h"
#include "masterdata/tables/DBC_Player.h"
#include "masterdata/tables/DBC_Player_BasicDeck.h"
#include "masterdata/tables/DBC_Player_LevelAbility.h"
#include "masterdata/tables/DBC_Player_LevelEXP.h"
#include "masterdata/tables/DBC_Player_SlotPrice.h"
#include "masterdata/tables/DBC_Player_TutorialDeck.h"
#include "masterdata/tables/DBC_Pvp.h"

#define CARD_TO_PLAYER_TABLES(X) \
  X(Card)                        \
  X(Card_Awakening)              \
  X(Card_Making)                 \
  X(Card_Reinforcement)          \
  X(Card_Synthesis)              \
  X(Card_Synthesis_Pool)         \
  X(Card_DarkStoneExtraction)    \
  X(Card_HolyStoneExtraction)    \
  X(Card_InvenSlot)              \
  X(Item)                        \
  X(Item_Reinforcement)          \
  X(Item_Advancement)            \
  X(Item_Decomposition)          \
  X(Item_Set)                    \
  X(Item_InvenSlot)              \
  X(Item_StorageSlot)            \
  X(Field)                       \
  X(Field_Difficulty)            \
  X(Map_Field)                   \
  X(Map_Area)                    \
  X(Map_Stage)                   \
  X(Map_Challenge)               \
  X(Mode_Raid)                   \
  X(Mode_WeekDayDungeon)         \
  X(ArenaLeague)                 \
  X(ArenaParameter)              \
  X(Pvp)                         \
  X(Monster)                     \
  X(Monster_FormulaConstant)     \
  X(Monster_AI)                  \
  X(Monster_ImmuneConstant)      \
  X(Npc)                         \
  X(Npc_Button)                  \
  X(Npc_Contents)                \
  X(Npc_Portal)                  \
  X(NPC_ShopSecret)              \
  X(Player)                      \
  X(Player_BasicDeck)            \
  X(Player_LevelAbility)         \
  X(Player_LevelEXP)             \
  X(Player_SlotPrice)            \
  X(Player_TutorialDeck)

// The fixture files of these tables; the enumeration tables come along for the
// rules that read them.
inline const std::initializer_list<std::string> kCardToPlayerFixture = {
    "masterdata/lang.sql",          "masterdata/enum_tables.sql",   "masterdata/content_cards.sql",
    "masterdata/content_items.sql", "masterdata/content_fields.sql", "masterdata/content_units.sql"};

#include <vector>

#include "support/MasterData.h"

using testsupport::RowIds;

// The id of a row found, or -1 for none.
template <class Row>
int32_t RowId(const Row* row) {
  return row ? static_cast<int32_t>(row->ID) : -1;
}

// The fixture database installed, the log on.
class CardToPlayerTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    InstallMasterData(kCardToPlayerFixture);
    EnableLog();
  }
  bool Warned(const std::string& text) const { return m_console->Contains(engine::LogLevel::Warning, text); }
};
