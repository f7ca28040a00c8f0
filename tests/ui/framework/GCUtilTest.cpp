// The content utilities: duration texts, the VP cost, proportions, currencies
// of items, icons and labels from enumeration tables, item texts, the window-id
// road of the shortcut commands.

#include <gtest/gtest.h>

#include "support/GHeadlessMessageBoxPresenter.h"
#include "core/GSeams.h"
#include "core/GTimeScheduler.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/protocol/GPlayerData.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/WorldFixture.h"
#include "ui/widgets/GCUtil.h"
#include "core/GCommandHandlers.h"
#include "cards/collection/CommonItemState.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

// A text is found in two hops: the name's row gives a number, and the language table gives the
// text for it. Date_Hour, for instance, leads to 99102 and so to 시간. A new name needs a row in
// both tables. Item names use Lang_ContentString_Kor instead, as item 7 does through 99202.
constexpr const char* kExtraSql = R"(
  INSERT INTO "Type_UIGameString" VALUES
    (9002101, 'Date_Day', '', 99101, '', 'FFFFFF', 0), (9002102, 'Date_Hour', '', 99102, '', 'FFFFFF', 0),
    (9002103, 'Date_Min', '', 99103, '', 'FFFFFF', 0), (9002104, 'Date_Second', '', 99104, '', 'FFFFFF', 0),
    (9001301, 'System_Main_ContentsReady', '', 99105, '', 'FFFFFF', 0),
    (90127, 'EntryStage_Entry_Hard', '', 99106, '', 'FFFFFF', 0),
    (20, 'Warning', '', 99107, '', 'FFFFFF', 0), (470, 'Title_Notice', '', 99108, '', 'FFFFFF', 0);
  INSERT INTO "Lang_UIString_Kor" VALUES
    (99101, '일'), (99102, '시간'), (99103, '분'), (99104, '초'), (99105, '준비 중입니다.'), (99106, '어려움'),
    (99107, '경고'), (99108, '알림');
  INSERT INTO "Item" ("ID", "ItemDevName", "ItemName_Lang") VALUES (7, 'Potion', 99202);
  INSERT INTO "Lang_ContentString_Kor" VALUES (99202, '물약');)";

// Tests change the local avatar through player and read notices from boxes. The console log is
// switched on in SetUp because several cases can only be told apart by their warning.
class GCUtilTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    EnableLog();
    testsupport::SetUpWorldContent();
    InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_items.sql",
                       "masterdata/content_units.sql"},
                      kExtraSql);
    // The job is set before Make, so the avatar is built from data that already has it.
    player.Job = 1;
    ASSERT_TRUE(me.Make());
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    // The headless presenter keeps a history of the boxes raised, which tests read in place of a
    // window.
    GUtil_MessageBox::SetPresenter(boxes);
  }
  GUIKavraFont* Font() {
    engine::GameObject* go = engine::GameObject::Create("Font");
    // The label goes on first, so it is already on the object when the font component joins it.
    go->AddComponent<engine::Label>();
    return go->AddComponent<GUIKavraFont>();
  }
  static std::string Text(GUIKavraFont* font) { return font->GetText(); }

  testsupport::LocalAvatar me;
  // This is a reference into me, so me must stay declared above it. A change made through player
  // is a change to the avatar's own data.
  GPlayerData& player = me.data;
  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
};

// The largest unit is written without padding and later ones with two digits: a day plus 3661 s is
// 1 day, 1 hour, 1 minute and 1 second, so 1:01:01:01. Units below the kind's limit are cut, but
// the colon before them stays, which gives 1:01: for 3661 under ToMin. When nothing reaches the
// limit the text is empty, as is a negative duration. The local form puts unit names in place of
// colons.
TEST_F(GCUtilTest, DurationTextsShowTheUnitsTheKindAsksFor) {
  struct Case {
    int64_t seconds;
    UITimeType type;
    bool local;
    const char* text;
  };
  const int64_t day = 86400;
  const Case cases[] = {
      {59, UITimeType::Common, false, "59"},
      {60, UITimeType::Common, false, "1:00"},
      {3661, UITimeType::ToSec, false, "1:01:01"},
      {day + 3661, UITimeType::Common, false, "1:01:01:01"},
      {day + 1, UITimeType::Common, false, "1:01"},  // a zero middle unit has no part
      {0, UITimeType::Common, false, "0"},
      {3661, UITimeType::ToMin, false, "1:01:"},
      {30, UITimeType::ToMin, false, ""},
      {3599, UITimeType::ToHour, false, ""},
      {day + 3661, UITimeType::ToHour, false, "1:01:"},
      {day + 3661, UITimeType::ToDay, false, "1:"},
      {3600, UITimeType::ToDay, false, ""},
      {-5, UITimeType::Common, false, ""},
      {59, UITimeType::Common, true, "59초"},
      {3661, UITimeType::Common, true, "1시간01분01초"},
      {day + 60, UITimeType::ToMin, true, "1일01분"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GCUtil::GetTimeBySec(c.seconds, c.type, Type_UIGameString{}, false, c.local), c.text)
        << c.seconds << " " << static_cast<int>(c.type);
  // The first flag decides whether a space separates the title from the time.
  EXPECT_EQ(GCUtil::GetTimeBySec(59, UITimeType::Common, Type_UIGameString::Title_Notice, true, false), "알림 59");
  EXPECT_EQ(GCUtil::GetTimeBySec(59, UITimeType::Common, Type_UIGameString::Title_Notice, false, false), "알림59");
  // A negative duration drops only the time; the title and its space remain.
  EXPECT_EQ(GCUtil::GetTimeBySec(-1, UITimeType::Common, Type_UIGameString::Title_Notice, true, false), "알림 ");

  const engine::DateTime now = GTimeScheduler::Get()->Now();
  // An expiry that has passed gives no text at all, not even the title, unlike the negative
  // duration above.
  EXPECT_EQ(GCUtil::GetTimeByExpire(now + engine::TimeSpan::FromSeconds(-10), UITimeType::Common,
                                    Type_UIGameString::Title_Notice, true, false),
            "");
  // The fraction is dropped: 65.5 s left shows 65 s, which is 1:05.
  EXPECT_EQ(GCUtil::GetTimeByExpire(now + engine::TimeSpan::FromSeconds(65.5), UITimeType::Common,
                                    Type_UIGameString{}, false, false),
            "1:05");
}

TEST_F(GCUtilTest, TheVPCostRoundsHalvesToEven) {
  // VPReduce acts as the percentage that is still paid, not the part taken off, and 0 leaves the
  // cost alone. For a cost of 5, 50 gives 2.5 and rounds to 2, 70 gives 3.5 and rounds to 4, and
  // 30 gives 1.5 and rounds to 2. Rounding halves up would turn the first into 3.
  const std::pair<int32_t, int32_t> cases[] = {{50, 2}, {70, 4}, {0, 5}, {100, 5}, {30, 2}};
  for (const auto& [reduce, cost] : cases) {
    player.VPReduce = reduce;
    EXPECT_EQ(GCUtil::GetFinalVPCount(5), cost) << reduce;
  }
  me.Remove();
  // Without an avatar the cost is the largest int32_t, with a warning, so a caller cannot mistake
  // the missing avatar for a free entry.
  EXPECT_EQ(GCUtil::GetFinalVPCount(5), 2147483647);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Avatar is Empty... What...???"));
}

TEST_F(GCUtilTest, ProportionsFlagsAndCurrencies) {
  // A current value of 0 gives 0 even when the maximum is 0 too, while 5 of 0 counts as full.
  // Values above the maximum are capped, so 150 of 100 is 100, and 1 of 3 gives 33.
  EXPECT_EQ(GCUtil::CalProportion(0, 0, 100), 0);
  EXPECT_EQ(GCUtil::CalProportion(150, 100, 100), 100);
  EXPECT_EQ(GCUtil::CalProportion(1, 3, 100), 33);
  EXPECT_EQ(GCUtil::CalProportion(5, 0, 100), 100);
  EXPECT_EQ(GCUtil::CalProportion(0.0f, 10.0f, 100), 0);
  EXPECT_EQ(GCUtil::CalProportion(2.5f, 10.0f, 100), 25);

  EXPECT_TRUE(GCUtil::HasFlags(UISlotFlag::ClickHitable | UISlotFlag::Dragable, UISlotFlag::Dragable));
  // Every requested flag must be set; having one of the two is not enough.
  EXPECT_FALSE(GCUtil::HasFlags(UISlotFlag::ClickHitable, UISlotFlag::ClickHitable | UISlotFlag::Dragable));
  EXPECT_TRUE(GCUtil::HasFlags(UISlotFlag::None, UISlotFlag::None));  // a zero flag always holds
  CommonItemState card;
  // State 3 is bits 1 and 2 together, so flag 2 is found in it and flag 4 is not.
  card.SetCurState(static_cast<ItemSlotFlag>(3));
  EXPECT_TRUE(GCUtil::HasFlags(card, static_cast<ItemSlotFlag>(2)));
  EXPECT_FALSE(GCUtil::HasFlags(card, static_cast<ItemSlotFlag>(4)));

  // The ids are matched one by one, not by range: 2 and 10006 lie between currencies and still
  // give None.
  const std::pair<int32_t, Type_Price> prices[] = {
      {1, Type_Price::Gold},          {3, Type_Price::Crystal},          {4, Type_Price::Dena},
      {5, Type_Price::FriendshipMedal}, {6, Type_Price::Mileage},        {10004, Type_Price::DarkStone},
      {10005, Type_Price::Oriharcon}, {10007, Type_Price::RelicBoxPiece}, {2, Type_Price::None},
      {10006, Type_Price::None}};
  for (const auto& [item, price] : prices) EXPECT_EQ(GCUtil::GetItemPrice(item), price) << item;
}

TEST_F(GCUtilTest, IconsAndLabelsComeFromTheEnumerationTables) {
  auto* spr = engine::GameObject::Create("Icon")->AddComponent<engine::Sprite>();
  GCUtil::SetJobIcon(spr, 2);
  EXPECT_EQ(spr->spriteName(), "CardJob_Magician");
  GCUtil::SetJobIcon(spr, 9);  // no row: unchanged
  EXPECT_EQ(spr->spriteName(), "CardJob_Magician");
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "This jobType is not correct. ID : 9"));
  GCUtil::SetDifficultyIcon(spr, 3);
  EXPECT_EQ(spr->spriteName(), "icon_HellMode");
  // An unknown difficulty clears the sprite name, whereas an unknown job leaves the old icon in
  // place. Both log a warning.
  GCUtil::SetDifficultyIcon(spr, 4);
  EXPECT_EQ(spr->spriteName(), "");
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "difficalty is Not correct : 4"));

  GUIKavraFont* font = Font();
  GCUtil::SetFieldDifficulty(font, 2);
  EXPECT_EQ(Text(font), "어려움");
  // Unknown values are treated differently by each setter: the difficulty label is emptied, the
  // member state and type show an error text, and the rarity falls back to its key.
  GCUtil::SetFieldDifficulty(font, 7);
  EXPECT_EQ(Text(font), "");
  GCUtil::SetEntryMemberState(font, 250);
  EXPECT_EQ(Text(font), "상태오류");
  GCUtil::SetEntryMemberType(font, 250);
  EXPECT_EQ(Text(font), "타입오류");
  GCUtil::SetLvLabel(font, 12);
  EXPECT_EQ(Text(font), "LV 12");
  GCUtil::SetCountXLabel(font, 3);
  EXPECT_EQ(Text(font), "X 3");
  GCUtil::SetCardRareLabel(font, 250);
  EXPECT_EQ(Text(font), "250");  // no row: the key

  // A currency repeats its name as the unit after the amount, while an ordinary item takes the
  // counter 개. Item 8 has no row, so its converted text is empty, but its name falls back to the
  // id.
  EXPECT_EQ(GCUtil::GetConvertItemStringByItemId(1, 500), "골드 500골드");
  EXPECT_EQ(GCUtil::GetConvertItemStringByItemId(7, 2), "물약 2개");
  EXPECT_EQ(GCUtil::GetConvertItemStringByItemId(8, 2), "");
  EXPECT_EQ(GCUtil::GetItemNameByItemId(8), "8");
  EXPECT_EQ(GCUtil::GetGStr_Warning(), "경고");
  // The confirm text is read from the Title_Notice row.
  EXPECT_EQ(GCUtil::GetGStr_Confirm(), "알림");
}

TEST_F(GCUtilTest, TheContentGateAlwaysRefusesWithItsNotice) {
  // The result is false and exactly one box is raised, so a caller can stop on the result without
  // showing a notice of its own.
  EXPECT_FALSE(GCUtil::InvalidContentMessage());
  ASSERT_EQ(boxes->History().size(), 1u);
  EXPECT_EQ(boxes->History().back().message, "준비 중입니다.");
  GCUtil::TopBarCtrl(nullptr);  // no top bar outside the open field
  EXPECT_FALSE(GCUtil::ChangeTopBarGoodsValue(Type_Price::Gold, 10));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "TopBar only OpenMode"));
}

// A minimal command target that counts its calls, so a test can see that a command arrived and how
// often.
class Recorder : public engine::Behaviour {
 public:
  static const GCommandHandlerSystem::GCommandTable<Recorder>& CommandTable() {
    // The table is built on first use and shared by every instance. Its verb must equal the name
    // held by the window row, since that text joins the two.
    static const GCommandHandlerSystem::GCommandTable<Recorder> table = {
        GCommandHandlerSystem::Verb("Party", "", &Recorder::Party)};
    return table;
  }
  void Party() { ++calls; }
  int calls = 0;
};

TEST_F(GCUtilTest, AWindowIdRunsTheCommandOfItsRow) {
  auto* recorder = engine::GameObject::Create("Commands")->AddComponent<Recorder>();
  // The handler has to be registered before the shortcut runs. The id then leads to its window
  // row, the row's name to the verb, and the verb to Party on this recorder.
  GCommandHandlers::RegisterCommandHandlers(recorder);
  GCUtil::UIShortCutCommand(1);  // Name_Ref "Party"
  EXPECT_EQ(recorder->calls, 1);
  // An id without a row ends in a warning, since there is no name to look up as a verb.
  GCUtil::UIShortCutCommand(9999);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DBC_Type_UIWindow does not contain Id :9999"));
}

}  // namespace
