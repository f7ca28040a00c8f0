// Card description tags: the placeholder's parts, the spell figure of the
// card's own id, the player's bonuses (equipped holy stones of the card's
// group, the faction step) and the markers of every miss; and a card text
// formatted through the description formatter.

#include "cards/collection/CardsTest.h"
#include "cards/collection/GCardScriptTagRequest.h"
#include "masterdata/types/Type_EquipSlot.h"
#include "net/protocol/GItemData.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "ui/lobby/GScriptTagFormat.h"

namespace cardstest {
namespace {

class GCardScriptTagRequestTest : public CardsTest {
 protected:
  // Wears a helmet with two Slash stones (levels 1 and 2: Dmg01 5 and 7).
  static void WearSlashStones() {
    auto data = std::make_shared<GItemData>();
    data->TableId = 3002;
    data->Socket01 = 2001;
    data->SocketLv01 = 1;
    data->Socket02 = 2001;
    data->SocketLv02 = 2;
    auto helmet = std::make_shared<GItem>();
    ASSERT_TRUE(helmet->Create(data));
    GItemMgr::Get()->GetEquip()[Type_EquipSlot::Helmet] = helmet;
  }
  GCardScriptTagRequest request;
};

TEST_F(GCardScriptTagRequestTest, TagsNameTheSpellColumnAndTheOptionOfTheCardsOwnId) {
  WearSlashStones();
  struct Case {
    int32_t card;
    bool showAdd;
    const char* tag;
    const char* text;
    const char* warning;  // "" when nothing is logged
  };
  const Case cases[] = {
      {2001001, false, "Spell.Dmg01.Float1", "100.0", ""},
      {2001001, false, "Spell.Dmg01", "100", ""},  // two parts: no option
      {2001001, false, "Spell.Dmg01.Float1.Extra", "100.0", ""},
      {2001001, true, "Spell.Dmg01.Float1", "112.0", ""},  // stones of 5 and 7
      {2002001, true, "Spell.Dmg01.Float1", "[ Undefined ]", "This Spell's TableID :2002001 is Wrong"},
      {2001001, false, "Monster.Level", "[ Undefined ] Tag1 : Monster, Tag2 : Level, Tag3 : ", ""},
      {2001001, true, "Item.Dmg01.Float1", "[ Undefined ] Tag1 : Item, Tag2 : Dmg01, Tag3 : Float1", ""},
      {42, false, "Spell.Dmg01.Float1", "[ Undefined ]", "This Card's TableID : 42 is Wrong or MDB card is Wrong"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    request.UpdateID(c.card, c.showAdd);
    const size_t mark = Mark();
    EXPECT_EQ(request.RequestData(c.tag), c.text);
    if (*c.warning)
      EXPECT_TRUE(WarnedSince(mark, c.warning));
    else
      EXPECT_EQ(Mark(), mark);
  }
}

TEST_F(GCardScriptTagRequestTest, TheBonusesSumTheGroupsStonesAndStepByTheFaction) {
  EXPECT_FLOAT_EQ(Mgr().Card_GetAddStoneStates(2001001, "Dmg01"), 0);  // nothing worn
  WearSlashStones();
  EXPECT_FLOAT_EQ(Mgr().Card_GetAddStoneStates(2001001, "Dmg01"), 5 + 7);
  EXPECT_FLOAT_EQ(Mgr().Card_GetAddStoneStates(2001009, "Radius"), 0.25f + 0.5f);
  EXPECT_FLOAT_EQ(Mgr().Card_GetAddStoneStates(2002001, "Dmg01"), 0);  // no stones for the Guard
  EXPECT_FLOAT_EQ(Mgr().Card_GetAddStoneStates(2001001, "NoSuchColumn"), 0);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Property is wrong"));
  EXPECT_FLOAT_EQ(Mgr().Card_GetAddStoneStates(42, "Dmg01"), 0);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "This MDB is Wrong  or id is not correct"));

  // A faction step reads the card that many ids further on (its own spell, the
  // same group's stones); a step whose card has no row keeps the card.
  EXPECT_EQ(Mgr().Card_GetAddTypeStates(2001001), 0);
  Mgr().CardCollector().SetTypeAddInfo({{1, 1}});
  EXPECT_EQ(Mgr().Card_GetAddTypeStates(2001001), 1);
  request.UpdateID(2001001, true);
  EXPECT_EQ(request.RequestData("Spell.Dmg01.Float1"), "132.0");
  request.UpdateID(2001001, false);
  EXPECT_EQ(request.RequestData("Spell.Dmg01.Float1"), "100.0");
  Mgr().CardCollector().SetTypeAddInfo({{1, 5}});
  request.UpdateID(2001001, true);
  EXPECT_EQ(request.RequestData("Spell.Dmg01.Float1"), "112.0");
}

TEST_F(GCardScriptTagRequestTest, ACardTextIsFilledThroughTheDescriptionFormatter) {
  WearSlashStones();
  request.UpdateID(2001001, true);
  EXPECT_EQ(GScriptTagFormat::Format("피해 {0:Spell.Dmg01.Float1}, 또 {0:Spell.Dmg01}", {&request}),
            "피해 112.0, 또 112");
}

}  // namespace
}  // namespace cardstest
