// The card-result panel: the face and the effect rows of a card, rows hidden
// for effects of kind 0, and the face given back on close.

#include <gtest/gtest.h>

#include "ui/cards/CardWindowsTest.h"
#include "ui/cards/GUICardDeck_ResultInfo.h"
#include "ui/cards/GUICard_Base.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

using cardwindowstest::CardWindowsTest;

// Gives the tests a result panel with five effect rows and a card that fills only some of them.
// The panel is allocated from a prefab written in SetUp, and `info` points to it for the whole
// test.
class CardResultInfoTest : public CardWindowsTest {
 protected:
  // Only effects 01 and 03 get a kind and a text; 02 is left out of the column list. That gap
  // shows whether rows follow their own effect's number or simply move up.
  std::string ExtraSql() const override {
    return R"SQL(
      INSERT INTO "Card" ("ID", "CardDevName", "GroupId", "Job", "CardRare", "CardIllust", "CardLevel",
        "UsageType", "CardSchool", "SpellEffect01", "EffectValue01", "SpellEffect03", "EffectValue03") VALUES
        (3003001, 'Effects', 3003, 1, 1, 1, 1, 1, 1, 1, '피해를 줍니다', 2, '방어를 올립니다');
    )SQL";
  }
  void SetUp() override {
    CardWindowsTest::SetUp();
    Put("UI/Test_ResultInfo.prefab", R"({"root": {"name": "ResultInfo", "components": [
        {"type": "GUICardDeck_ResultInfo", "fields": {"m_Title": {"$ref": 1}, "m_CardDummy": {"$ref": 2},
          "m_Slots": [{"$ref": 3}, {"$ref": 4}, {"$ref": 5}, {"$ref": 6}, {"$ref": 7}]}}],
      "children": [
        {"name": "Title", "components": [{"type": "Label"}, {"type": "GUIKavraFont", "id": 1}]},
        {"name": "Dummy", "id": 2},
        {"name": "Row0", "components": [{"type": "GUICardDeck_ResultInfoSlot", "id": 3}]},
        {"name": "Row1", "components": [{"type": "GUICardDeck_ResultInfoSlot", "id": 4}]},
        {"name": "Row2", "components": [{"type": "GUICardDeck_ResultInfoSlot", "id": 5}]},
        {"name": "Row3", "components": [{"type": "GUICardDeck_ResultInfoSlot", "id": 6}]},
        {"name": "Row4", "components": [{"type": "GUICardDeck_ResultInfoSlot", "id": 7}]}]}})");
    info = mgr->AllocRecycleUI("Test_ResultInfo", mgr->RootVisible())->GetComponent<GUICardDeck_ResultInfo>();
    ASSERT_NE(info, nullptr);
  }
  GUICardDeck_ResultInfo* info = nullptr;
};

TEST_F(CardResultInfoTest, TheCardsEffectRowsShowAndTheOthersHide) {
  info->Show("강화 성공", 3003001);
  ASSERT_NE(info->BaseData(), nullptr);
  EXPECT_EQ(info->BaseData()->GetTableID(), 3003001);
  EXPECT_EQ(info->m_Title->GetText(), "강화 성공");
  // Rows 0 and 2 belong to effects 01 and 03 and stay visible, so the hidden row between them is
  // not closed up.
  const bool shown[] = {true, false, true, false, false};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(info->m_Slots[i]->gameObject()->activeSelf(), shown[i]);
  }
  // A second show keeps the face; a missing card logs and keeps the rows.
  GUICard_Base* face = info->BaseData();
  // One mark serves both warnings below, the one for the missing card and the one for the row
  // index.
  const size_t mark = Mark();
  info->Show("", 9999999);
  EXPECT_EQ(info->BaseData(), face);
  EXPECT_TRUE(WarnedSince(mark, "This Card GUID is Wrong In CardDeck_BaseCard"));
  EXPECT_TRUE(info->m_Slots[0]->gameObject()->activeSelf());
  // The panel has rows 0 to 4, so 5 is the first index past the end; it must be logged and not
  // written.
  info->CombineEffectScript(1, "x", 5);
  EXPECT_TRUE(WarnedSince(mark, "Out of range"));

  info->Close();
  EXPECT_EQ(info->BaseData(), nullptr);
  EXPECT_EQ(info->TableId(), 0);
  // The pointer was saved before Close, because BaseData() is null by now.
  EXPECT_FALSE(face->gameObject()->activeInHierarchy());  // back in the pool
}

}  // namespace
