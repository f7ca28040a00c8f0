// The enumeration tables read from the fixture database: every row class against
// its CREATE TABLE, every row of every table, and what the tables add.

#include <gmock/gmock.h>

#include <set>
#include <string>

#include "account/DPLocale.h"
#include "masterdata/enumtables/DBC_TypeTables.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "support/MasterData.h"

namespace {

using ::testing::IsEmpty;

// At namespace scope the list's backing array lives as long as the list itself, so every test can
// pass it on.
const std::initializer_list<std::string> kFixture = {"masterdata/lang.sql", "masterdata/enum_tables.sql"};

TEST(TypeTablesSchema, EveryEnumerationTableMatchesItsDeclaration) {
  // Declared before the connection, so it is destroyed after it: the database is closed before its
  // directory goes.
  testsupport::TempDir dir;
  SqliteConnection db = testsupport::OpenFixtureDatabase(kFixture, dir);
  std::set<std::string> declared;
  for (const DBC_TypeTableInfo& table : DBC_AllTypeTables()) {
    const DBC_Schema& schema = table.schema();
    EXPECT_THAT(testsupport::CheckSchema(db, schema), IsEmpty()) << schema.className;
    declared.insert(schema.tableName);
  }
  // A set drops duplicates, so two row classes declaring the same table would make this count fall
  // short.
  EXPECT_EQ(declared.size(), 96u);
  std::set<std::string> inFixture;
  for (const std::string& name : testsupport::TableNames(db))
    if (name.starts_with("Type_")) inFixture.insert(name);
  // Compares both ways: a Type_ table without a row class fails just like a row class without a
  // table.
  EXPECT_EQ(inFixture, declared);
}

// Installs the fixture database anew for each test, so a test may change the written data without
// disturbing the others.
class TypeTablesTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    InstallMasterData(kFixture);
  }
};

// The fixture's rows: one per value but None and Max, DevName and Name_Ref the
// value's name, Name_Lang a key whose Korean text is "<name> 이름" (a few tables
// carry real names), extra text columns "<Column>_<name>".
std::string ExpectedKoreanName(std::string_view table, int64_t id, std::string_view name) {
  // Ids 1 and 2 have their own names; any other id is expected to be the third job.
  if (table == "Type_Job") return id == 1 ? "전사" : id == 2 ? "마법사" : "암살자";
  if (table == "Type_ItemRare") {
    // Indexed directly by the row id. The empty first entry stands for id 0, so ids must lie
    // within 0 and 6.
    static const char* kNames[] = {"", "일반", "희귀", "영웅", "전설", "불멸", "신화"};
    return kNames[id];
  }
  if (table == "Type_ScenarioField") {
    static const char* kNames[] = {"", "돌사막", "지하", "성 외곽", "웅가르 고원", "잃어버린 성", "잃어버린 성"};
    return kNames[id];  // 5 shares the name key of 6
  }
  if (table == "Type_Weekday" && id >= 8) return "";  // no name key
  return std::string(name) + " 이름";
}

// Columns whose fixture text does not follow the "<Column>_<name>" pattern. The general row check
// passes over them.
bool HasOddFixtureValue(std::string_view table, std::string_view column) {
  return (table == "Type_AuraShader" && column == "ShaderColor") ||
         (table == "Type_BattleControl" && (column == "Ref_Color" || column == "EffectSound")) ||
         // bones of the sample skeletons (empty: the model's own object)
         (table == "Type_AvatarEquipPosition" && column == "BoneName");
}

// What the checks of one row need of it; the checks themselves are written once
// (not per table), so that the 95 tables do not each expand them.
struct RowSeen {
  int64_t id;
  std::string_view valueName;  // the enumeration value's name of the id
  // Untyped, so that one ordinary function can check the rows of every class. It must point to a
  // row of the class whose schema is passed along, because the column getters read through it.
  const void* row;
  std::string name;         // the computed Name()
  std::string colorString;  // ToColorString of the value
  bool foundById;           // GetById of the value gives this row
};

// False when the row is no value of the enumeration (the table's checks stop).
bool ExpectRowRead(std::string_view table, const DBC_Schema& schema, const RowSeen& seen) {
  const std::string_view name = seen.valueName;
  EXPECT_FALSE(name.empty()) << "row " << seen.id << " is no value";
  // EXPECT_FALSE only records the failure and goes on, so the function has to leave by itself.
  if (name.empty()) return false;
  // A column missing from the schema is reported and read as empty text, so the remaining checks
  // still run without touching a null pointer.
  auto text = [&](const char* column) -> std::string_view {
    const DBC_ColumnInfo* c = schema.FindColumn(column);
    if (!c) ADD_FAILURE() << "no column " << column;
    return c ? c->get(seen.row).text : std::string_view();
  };
  const std::string color(text("Color"));
  EXPECT_EQ(text("DevName"), name);
  EXPECT_EQ(text("Name_Ref"), name);
  EXPECT_EQ(seen.name, ExpectedKoreanName(table, seen.id, name));
  EXPECT_EQ(color.size(), 6u);
  // The markup is the colour code in brackets, the name, then a closing [-].
  EXPECT_EQ(seen.colorString, "[" + color + "]" + seen.name + "[-]");
  EXPECT_TRUE(seen.foundById);
  // Covers the extra text columns of each table without listing them: for the Fire row of
  // Type_School, Icon must read "Icon_Fire". Columns of other types are skipped.
  for (const DBC_ColumnInfo& col : schema.columns) {
    const std::string_view c = col.name;
    if (col.type != DBC_ColumnType::Text || c == "DevName" || c == "Name_Ref" || c == "Color" ||
        HasOddFixtureValue(table, c))
      continue;
    EXPECT_EQ(col.get(seen.row).text, std::string(c) + "_" + std::string(name));
  }
  // True even if a comparison above failed; only a row that is no value of the enumeration stops
  // the table.
  return true;
}

// Loads one table whole, compares its row count with the enumeration and hands each row to
// ExpectRowRead. Only this thin part is a template over the row class and its enumeration.
template <class Row, class E>
void ExpectTableReadWhole(std::string_view table) {
  SCOPED_TRACE(std::string(table));
  ASSERT_TRUE(Row::CheckCache());
  const size_t values = EnumNameEntries(E{}).size();
  // Max never has a row, and neither does a zero value named None. An enumeration of None, A, B
  // and Max has 4 names and must have 4 - 2 = 2 rows; without None, only 1 is taken off.
  ASSERT_EQ(static_cast<size_t>(Row::RawCount()), values - (EnumName(E{}) == "None" ? 2 : 1));
  for (const Row* row : Row::Select()) {
    const E value = static_cast<E>(row->ID);
    // The lookup is compared by pointer, so GetById must return the cached row itself and not an
    // equal copy.
    const RowSeen seen{static_cast<int64_t>(row->ID), EnumName(value), row, row->Name(), Row::ToColorString(value),
                       Row::GetById(value) == row};
    if (!ExpectRowRead(table, Row::Schema(), seen)) return;
  }
}

TEST_F(TypeTablesTest, EachRowClassReadsEveryRowOfItsTable) {
// Turns each listed name into its row class, its enumeration and its text. The interface strings
// are left out because their rows come from another fixture and do not match the enumeration one
// to one; they are counted at the end.
#define EXPECT_TABLE_(Name)                                               \
  if constexpr (!std::is_same_v<DBC_##Name, DBC_Type_UIGameString>) {    \
    ExpectTableReadWhole<DBC_##Name, Name>(#Name);                        \
  }
  DBC_TYPE_TABLES(EXPECT_TABLE_)
#undef EXPECT_TABLE_
  // The interface-string table of the store's fixture loads through the same list.
  for (const DBC_TypeTableInfo& table : DBC_AllTypeTables()) EXPECT_TRUE(table.checkCache());
  EXPECT_EQ(DBC_Type_UIGameString::RawCount(), 7);
}

TEST_F(TypeTablesTest, ColorStringsWrapTheNameOrFallBackToTheIdsOwnText) {
  const DBC_Type_ItemRare* hero = DBC_Type_ItemRare::GetById(3);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(DBC_Type_ItemRare::ToColorString(3), "[" + hero->Color + "]영웅[-]");
  // A text passed in replaces the row's name but keeps the row's colour.
  EXPECT_EQ(DBC_Type_ItemRare::ToColorString(Type_ItemRare::Hero, "불꽃의 검"), "[" + hero->Color + "]불꽃의 검[-]");
  EXPECT_EQ(DBC_Type_ItemRare::ToColorString(9), "9");
  // Without a row the passed text is ignored too, and the bare id comes back.
  EXPECT_EQ(DBC_Type_ItemRare::ToColorString(9, "text"), "9");
  // An enumeration value without a row gives its name, where the integer overload gives digits. A
  // value that has no name either, like the 9 cast below, falls back to digits as well.
  EXPECT_EQ(DBC_Type_ItemRare::ToColorString(Type_ItemRare::Max), "Max");
  EXPECT_EQ(DBC_Type_Monster::ToColorString(12), "12");
  EXPECT_EQ(DBC_Type_Consume::ToColorString(4), "4");
  EXPECT_EQ(DBC_Type_DifficultyBattle::ToColorString(static_cast<Type_DifficultyBattle>(9)), "9");
  // 16-bit ids of the one-shot texts, beyond a byte.
  const int16_t resist = 302;
  // Cut to a byte, 302 would become 302 - 256 = 46 and find another row or none.
  EXPECT_EQ(DBC_Type_OneShotString::ToColorString(resist),
            "[" + DBC_Type_OneShotString::GetById(Type_OneShotString::resist)->Color + "]resist 이름[-]");
}

TEST_F(TypeTablesTest, AnIntegerAndAnEnumerationValueFindTheSameRow) {
  // Equal pointers show that both overloads end at one cached row.
  EXPECT_EQ(DBC_Type_ItemInven::GetById(1), DBC_Type_ItemInven::GetById(Type_ItemInven::Weapon));
  const DBC_Type_Price* oriharcon = DBC_Type_Price::GetById(Type_Price::Oriharcon);
  ASSERT_NE(oriharcon, nullptr);
  EXPECT_EQ(DBC_Type_Price::GetById(10), oriharcon);
  EXPECT_EQ(oriharcon->Icon, "Icon_Oriharcon");
  EXPECT_EQ(DBC_Type_TutorialCondition::GetById(15001)->Name_Ref, "GUIWndNPCList");
  EXPECT_EQ(DBC_Type_ItemInven::GetById(Type_ItemInven::Consumable)->BasicSlot, 70);
}

TEST_F(TypeTablesTest, NpcStatesWithoutAKeyAreStillFoundByTheirId) {
  // Before the table is loaded whole and after.
  ASSERT_NE(DBC_Type_NpcState::GetById(Type_NpcState::State02), nullptr);
  // Asked before CheckCache, so a single row must be found without the whole table having been
  // loaded.
  EXPECT_EQ(DBC_Type_NpcState::GetById(Type_NpcState::State02)->ID, 2);
  EXPECT_EQ(DBC_Type_NpcState::GetById(Type_NpcState::Max), nullptr);
  ASSERT_TRUE(DBC_Type_NpcState::CheckCache());
  EXPECT_EQ(DBC_Type_NpcState::GetById(7)->DevName, "State07");
  EXPECT_EQ(DBC_Type_NpcState::GetById(Type_NpcState::None), nullptr);
}

TEST_F(TypeTablesTest, NamesFollowTheLanguageAndAZeroKeyHasNone) {
  EXPECT_EQ(DBC_Type_Job::GetById(Type_Job::Warrior)->Name(), "전사");
  // This row has no name key, which gives an empty name and not an error.
  EXPECT_EQ(DBC_Type_Weekday::GetById(Type_Weekday::First_Weekly)->Name(), "");
  EXPECT_EQ(DBC_Type_MembershipGrade::GetById(Type_MembershipGrade::Royal)->NameEng(), "");
  // The rows are not reloaded after this: Name() has to look the text up in the language current
  // at the time of the call.
  GLocalizeMgr::Get()->ChangeLanguage(DPLocale::EN_US);
  EXPECT_EQ(DBC_Type_Job::GetById(Type_Job::Warrior)->Name(), "Warrior name");
  EXPECT_EQ(DBC_Type_MembershipGrade::ToColorString(Type_MembershipGrade::Gold),
            "[" + DBC_Type_MembershipGrade::GetById(3)->Color + "]Gold name[-]");
}

TEST_F(TypeTablesTest, SchoolRowsAreFoundByTheMemberName) {
  // First returns the first row that satisfies the predicate. Here it compares the stored Name_Ref
  // with the enumeration's own name for Fire.
  const DBC_Type_School* fire =
      DBC_Type_School::First([](const DBC_Type_School& r) { return r.Name_Ref == ToString(Type_School::Fire); });
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->ID, 2);
  EXPECT_EQ(fire->Icon, "Icon_Fire");
}

TEST_F(TypeTablesTest, AuraTintsAndGuideTintsReadTheirColourCodes) {
  // Uses the row without a null check, so every value passed must have one in the fixture.
  auto shader = [](Type_AuraShader v) { return DBC_Type_AuraShader::GetById(v)->GetShaderColor(); };
  EXPECT_EQ(shader(Type_AuraShader::ShaderFreez), engine::Color(1, 0, 0, 1));           // FF0000
  EXPECT_EQ(shader(Type_AuraShader::ShaderDeBuffTree), engine::Color(0, 1, 0, 1));      // 00FF00AA
  EXPECT_EQ(shader(Type_AuraShader::ShaderDeBuffFire), engine::Color::white());         // empty
  // Four digits are no colour code, so the tint falls back to white, just as for an empty text.
  EXPECT_EQ(shader(Type_AuraShader::ShaderDeBuffWater), engine::Color::white());        // FF00
  EXPECT_EQ(DBC_Type_AuraShader::GetById(Type_AuraShader::ShaderDeBuffHoly)->ShaderFlicker, 2);

  const DBC_Type_BattleControl* ally = DBC_Type_BattleControl::GetById(Type_BattleControl::AllyTab);
  EXPECT_EQ(ally->GetRefColor(), engine::Color(0, 1, 0, 1));
  EXPECT_EQ(ally->EffectSound, "EffectSound_AllyTab");
  const DBC_Type_BattleControl* enemy = DBC_Type_BattleControl::GetById(Type_BattleControl::EnemyTab);
  // Unlike an aura tint, an unreadable code gives no colour at all here, which lets the caller
  // keep the present one.
  EXPECT_EQ(enemy->GetRefColor(), std::nullopt);  // "ABC": the tint stays as it is
  EXPECT_EQ(enemy->EffectSound, "");
}

TEST_F(TypeTablesTest, ChatMessageIntervalsRunInWholeSecondsOfAtLeastOne) {
  EXPECT_EQ(DBC_Type_ChatMessage::GetById(Type_ChatMessage::TipChatMessage)->IntervalTime, 1500);
  // Milliseconds are divided and rounded down: 1500 gives 1. The 500 of the next line would give 0
  // and is raised to 1.
  EXPECT_EQ(DBC_Type_ChatMessage::GetIntervalSeconds(Type_ChatMessage::TipChatMessage), 1);
  EXPECT_EQ(DBC_Type_ChatMessage::GetIntervalSeconds(Type_ChatMessage::EventChatMessage), 1);  // 500 ms
  // Without a row the interval is a million seconds, more than eleven days, so such a message
  // practically never repeats.
  EXPECT_EQ(DBC_Type_ChatMessage::GetIntervalSeconds(Type_ChatMessage::Max), 1000000);         // no row
  // The table has been read by now, so the new value shows only after the reset below. 61999 ms
  // then gives 61 and is not rounded up to 62.
  ChangeWrittenDatabase("UPDATE Type_ChatMessage SET IntervalTime = 61999 WHERE ID = 1;");
  DBC_ResetAllTables();
  EXPECT_EQ(DBC_Type_ChatMessage::GetIntervalSeconds(Type_ChatMessage::TipChatMessage), 61);
}

TEST_F(TypeTablesTest, ARegionIsFoundByItsNameFirstInTableOrder) {
  EXPECT_EQ(DBC_Type_ScenarioField::FindByName("성 외곽"), Type_ScenarioField::OutsideCastle);
  // Rows 6 and 5 share one name; 6 is stored first.
  EXPECT_EQ(DBC_Type_ScenarioField::FindByName("잃어버린 성"), Type_ScenarioField::LostCastle);
  // An unknown name and an empty one both give None, so callers need no separate check for empty
  // input.
  EXPECT_EQ(DBC_Type_ScenarioField::FindByName("어딘가"), Type_ScenarioField::None);
  EXPECT_EQ(DBC_Type_ScenarioField::FindByName(""), Type_ScenarioField::None);
  EXPECT_EQ(DBC_Type_ScenarioField::GetById(Type_ScenarioField::UngarHighland)->OpenFieldID, 1004);
}

TEST_F(TypeTablesTest, MailKindsCarryTheirMailboxAndPrice) {
  const DBC_Type_Mail* friendMail = DBC_Type_Mail::GetById(Type_Mail::FriendMail);
  ASSERT_NE(friendMail, nullptr);
  EXPECT_EQ(friendMail->MailCharge, 100);
  EXPECT_EQ(friendMail->ExpireTime, 7);
  // The row keeps the mailbox as a plain number, which has to be cast before it can be compared
  // with the enumeration.
  EXPECT_EQ(static_cast<Type_MailAccount>(friendMail->AccountType), Type_MailAccount::FriendMail);
  EXPECT_EQ(DBC_Type_Mail::GetById(16), nullptr);  // no kind 16
}

TEST_F(TypeTablesTest, AnEmblemWithoutARowHasNoPrice) {
  EXPECT_EQ(DBC_Type_GuildMark::GetChangePrice(Type_GuildMark::GuildMark03), 300);
  // The price is -1 when there is no row, which keeps a missing emblem apart from one that costs
  // 0.
  EXPECT_EQ(DBC_Type_GuildMark::GetChangePrice(Type_GuildMark::None), -1);
  EXPECT_EQ(DBC_Type_GuildMark::GetChangePrice(Type_GuildMark::Max), -1);
  EXPECT_EQ(DBC_Type_GuildMark::GetById(Type_GuildMark::GuildMark10)->GuildMark, "GuildMark_GuildMark10");
}

}  // namespace
