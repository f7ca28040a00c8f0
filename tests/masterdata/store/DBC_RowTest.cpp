/*
 * Exercises the typed row tables against a small SQLite database, covering single fetches by ID,
 * full loads, filtered selections and the texts derived from rows. What a call returns depends on
 * what the same test read before it, because rows, misses and finished loads are kept between
 * calls. Several tests therefore change the written database file between two calls: an old answer
 * shows that the kept data served it, a new one that the file was read. The order of calls inside
 * such a test is part of what it checks.
 */
#include "masterdata/store/DBC_Base.h"

#include <gmock/gmock.h>

#include "TestTables.h"
#include "masterdata/store/DesignTableLoader.h"
#include "support/MasterData.h"

namespace {

using ::testing::ElementsAre;

class DBC_RowTest : public testsupport::MasterDataTest {
 protected:
  // Both fixtures are in place before each test body. A test that needs other data installs again,
  // as the one with shuffled columns does.
  void SetUp() override {
    MasterDataTest::SetUp();
    EnableLog();
    InstallMasterData({"masterdata/lang.sql", "masterdata/store_cases.sql"});
  }
  // Keeps the list order, so one ElementsAre checks content and order together. The pointers are
  // dereferenced unchecked and must not be null.
  template <class T>
  static std::vector<int> Ids(const std::vector<const T*>& rows) {
    std::vector<int> ids;
    for (const T* r : rows) ids.push_back(static_cast<int>(r->ID));
    return ids;
  }
};

TEST_F(DBC_RowTest, AFullLoadKeepsTheDatabaseRowOrder) {
  // 30, 10, 20 is neither ascending nor descending, so sorting by ID anywhere on the way would
  // show up here.
  EXPECT_THAT(Ids(DBC_Test_Sample::Select()), ElementsAre(30, 10, 20));
  EXPECT_EQ(DBC_Test_Sample::RawCount(), 3);
  // Two rows have Flag set; First takes the earlier one in row order, which is 30 and not the
  // lowest ID.
  EXPECT_EQ(DBC_Test_Sample::First([](const DBC_Test_Sample& r) { return r.Flag; })->ID, 30);
  EXPECT_EQ(DBC_Test_Sample::First([](const DBC_Test_Sample& r) { return r.ID == 99; }), nullptr);
  EXPECT_THAT(Ids(DBC_Test_Sample::Select([](const DBC_Test_Sample& r) { return r.ID < 25; })), ElementsAre(10, 20));
  EXPECT_EQ(DBC_Test_Sample::RawCount([](const DBC_Test_Sample& r) { return r.Flag; }), 2);
}

TEST_F(DBC_RowTest, EveryColumnTypeIsReadByNameAndNullsReadAsDefaults) {
  const DBC_Test_Sample* r = DBC_Test_Sample::GetById(30);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Title, "thirty");
  EXPECT_EQ(r->Name_Lang, 5001);
  EXPECT_TRUE(r->Flag);
  // 200 would turn negative in a signed byte and -300 does not fit into one byte, so the pair
  // catches a column read with the wrong width or sign.
  EXPECT_EQ(r->Grade, 200);
  EXPECT_EQ(r->Small, -300);
  EXPECT_FLOAT_EQ(r->Rate, 1.5f);
  const DBC_Test_Sample* empty = DBC_Test_Sample::GetById(20);
  EXPECT_EQ(empty->Title, "");
  EXPECT_EQ(empty->Rate, 0.0f);

  // The declaration is the schema: names in order, the localised key in place.
  std::vector<std::string> names;
  for (const auto& c : DBC_Test_Sample::Schema().columns) names.emplace_back(c.name);
  EXPECT_THAT(names, ElementsAre("ID", "Title", "Name_Lang", "Flag", "Grade", "Small", "Rate"));
  EXPECT_STREQ(DBC_Test_Sample::Schema().tableName, "Test_Sample");
  const DBC_ColumnInfo* small = DBC_Test_Sample::Schema().FindColumn("Small");
  ASSERT_NE(small, nullptr);
  // The getter reads the field out of the row object it is given, as a number for Small and as
  // text for Title.
  EXPECT_EQ(small->get(r).AsNumber(), -300);
  EXPECT_EQ(DBC_Test_Sample::Schema().FindColumn("Title")->get(r).text, "thirty");
}

TEST_F(DBC_RowTest, ColumnsAreMatchedByNameInAnyOrderAndOnesTheRowDoesNotDeclareAreSkipped) {
  // The same table with its columns shuffled and two more of every type that
  // the row does not declare, between them.
  InstallMasterData({"masterdata/lang.sql"}, R"SQL(
      CREATE TABLE "Test_Sample" ("Rate" REAL, "MoreText" TEXT, "Small" INT, "MoreNumber" INT, "Title" TEXT,
        "ID" INT PRIMARY KEY, "MoreRate" REAL, "Flag" INT, "Name_Lang" INT, "Grade" INT);
      INSERT INTO "Test_Sample" VALUES (2.5, 'x', -7, 99, 'seven', 7, 9.5, 1, 5007, 70),
        (NULL, NULL, NULL, NULL, NULL, 8, NULL, NULL, NULL, NULL);
    )SQL");
  // The order false, true matters. The first pass fetches rows 7 and 8 one at a time; the second
  // loads the table and then gets them from the full load. The other way round, single reads would
  // never be tested.
  for (bool whole : {false, true}) {
    SCOPED_TRACE(whole ? "loaded whole" : "read alone");
    if (whole) {
      ASSERT_TRUE(DBC_Test_Sample::CheckCache());
    }
    // ID is the sixth value of the inserted row. Reading by position would take the leading 2.5
    // for it, and this lookup would miss.
    const DBC_Test_Sample* r = DBC_Test_Sample::GetById(7);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Title, "seven");
    EXPECT_EQ(r->Name_Lang, 5007);
    EXPECT_TRUE(r->Flag);
    EXPECT_EQ(r->Grade, 70);
    EXPECT_EQ(r->Small, -7);
    EXPECT_FLOAT_EQ(r->Rate, 2.5f);
    // Row 8 is NULL in each column but ID, so the checks below see only defaults.
    const DBC_Test_Sample* nulls = DBC_Test_Sample::GetById(8);
    ASSERT_NE(nulls, nullptr);
    EXPECT_EQ(nulls->Title, "");
    EXPECT_EQ(nulls->Name_Lang, 0);
    EXPECT_FALSE(nulls->Flag);
    EXPECT_EQ(nulls->Grade, 0);
    EXPECT_EQ(nulls->Small, 0);
    EXPECT_EQ(nulls->Rate, 0.0f);
  }
}

TEST_F(DBC_RowTest, ASingleFetchDoesNotLoadTheTableAndAFullLoadRebuildsTheIndex) {
  const DBC_Test_Sample* single = DBC_Test_Sample::GetById(10);
  ASSERT_NE(single, nullptr);
  // The same pointer comes back, so the first fetch kept its row object.
  EXPECT_EQ(DBC_Test_Sample::GetById(10), single);

  // Not loaded: a row added to the file now is still part of the full load.
  ChangeWrittenDatabase("INSERT INTO \"Test_Sample\" (\"ID\", \"Title\") VALUES (40, 'forty');");
  const auto& all = DBC_Test_Sample::Select();
  EXPECT_THAT(Ids(all), ElementsAre(30, 10, 20, 40));

  // The index now holds the full load's objects; the early one stays valid.
  const DBC_Test_Sample* loaded = DBC_Test_Sample::GetById(10);
  // The load order is 30, 10, 20, 40, which puts ID 10 at index 1. Callers may still hold the
  // early pointer, so replacing the index entry must not destroy that object.
  EXPECT_EQ(loaded, all[1]);
  EXPECT_NE(loaded, single);
  EXPECT_EQ(single->Title, "ten");
}

TEST_F(DBC_RowTest, AMissIsRememberedUntilAFullLoad) {
  EXPECT_EQ(DBC_Test_Sample::GetById(99), nullptr);
  ChangeWrittenDatabase("INSERT INTO \"Test_Sample\" (\"ID\", \"Title\") VALUES (99, 'late');");
  EXPECT_EQ(DBC_Test_Sample::GetById(99), nullptr);  // answered without reading again

  // The full load rebuilds the index from the rows now in the file, and with that the remembered
  // miss for 99 is gone.
  ASSERT_TRUE(DBC_Test_Sample::CheckCache());
  ASSERT_NE(DBC_Test_Sample::GetById(99), nullptr);
  EXPECT_EQ(DBC_Test_Sample::GetById(99)->Title, "late");
}

TEST_F(DBC_RowTest, SelectHandsOutTheSameListAndAPredicateANewOne) {
  const auto* first = &DBC_Test_Sample::Select();
  EXPECT_EQ(&DBC_Test_Sample::Select(), first);
  auto a = DBC_Test_Sample::Select([](const DBC_Test_Sample&) { return true; });
  auto b = DBC_Test_Sample::Select([](const DBC_Test_Sample&) { return true; });
  // The two filtered lists have separate storage but compare equal, because both hold pointers to
  // the same row objects.
  EXPECT_NE(a.data(), b.data());
  EXPECT_EQ(a, b);
}

// Being loaded has to be tracked apart from the number of rows. If zero rows meant "not loaded
// yet", the inserted row would turn the second count into 1.
TEST_F(DBC_RowTest, AnEmptyTableCountsZeroAndIsLoaded) {
  EXPECT_EQ(DBC_Test_Empty::RawCount(), 0);
  ChangeWrittenDatabase("INSERT INTO \"Test_Empty\" VALUES (1, 5);");
  EXPECT_EQ(DBC_Test_Empty::RawCount(), 0);  // loaded once, not again
  EXPECT_TRUE(DBC_Test_Empty::CheckCache());
}

TEST_F(DBC_RowTest, AMissingTableIsAnErrorAndIsTriedAgainLater) {
  // A query that fails differs from one that finds nothing: the failure leaves the table unloaded,
  // so the Select after CREATE TABLE reads again and gets both rows.
  EXPECT_FALSE(DBC_Test_Late::CheckCache());
  EXPECT_TRUE(DBC_Test_Late::Select().empty());
  EXPECT_EQ(DBC_Test_Late::GetById(1), nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Error, "no such table: Test_Late"));

  ChangeWrittenDatabase("CREATE TABLE \"Test_Late\" (\"ID\" INT PRIMARY KEY, \"Text\" TEXT);"
                        "INSERT INTO \"Test_Late\" VALUES (1, 'one'), (2, 'two');");
  EXPECT_THAT(Ids(DBC_Test_Late::Select()), ElementsAre(1, 2));
  // The failed single read was not remembered as a miss.
  EXPECT_EQ(DBC_Test_Late::GetById(1)->Text, "one");
}

TEST_F(DBC_RowTest, ATableWithoutPrimaryKeyIsLookedUpByIdAndADuplicateKeepsTheFirstRow) {
  EXPECT_EQ(DBC_Test_NoKey::GetById(3)->Value, 30);
  EXPECT_EQ(DBC_Test_NoKey::GetById(5)->Value, 50);
  EXPECT_EQ(DBC_Test_NoKey::GetById(4), nullptr);

  // The count of 4 includes both rows with ID 5. The duplicate stays in the list, while the index
  // keeps the first row, value 50.
  EXPECT_EQ(DBC_Test_NoKey::RawCount(), 4);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DBC_Test_NoKey has a second row with ID 5"));
  EXPECT_EQ(DBC_Test_NoKey::GetById(5)->Value, 50);
  EXPECT_EQ(DBC_Test_NoKey::GetById(7)->Value, 70);
}

TEST_F(DBC_RowTest, IdsOfAnyIntegerOrEnumerationTypeUseTheirNumericValue) {
  EXPECT_EQ(DBC_Test_Sample::GetById(uint8_t{10})->ID, 10);
  EXPECT_EQ(DBC_Test_Sample::GetById(int64_t{20})->ID, 20);
  EXPECT_EQ(DBC_Test_Sample::GetById(10u)->ID, 10);
  EXPECT_EQ(DBC_Test_Kind::GetById(Test_Kind::Ice)->DevName, "Ice");
  // A value beyond the 32-bit key has no row; it does not alias key 10.
  EXPECT_EQ(DBC_Test_Sample::GetById((int64_t{1} << 32) + 10), nullptr);
  // 0x8000000A is 2147483658, above the signed 32-bit maximum; squeezed into the key it would
  // become -2147483638.
  EXPECT_EQ(DBC_Test_Sample::GetById(uint32_t{0x8000000A}), nullptr);
  // Row 10 must still answer after the two misses; one remembered under a truncated key would hide
  // it.
  EXPECT_EQ(DBC_Test_Sample::GetById(10)->ID, 10);
}

TEST_F(DBC_RowTest, LocalisedColumnsGiveTheirTextAndKeyZeroGivesNothingQuietly) {
  EXPECT_EQ(DBC_Test_Sample::GetById(30)->Name(), "전사");
  // Clearing first limits the warning count below to the lookup with key zero.
  m_console->Clear();
  EXPECT_EQ(DBC_Test_Sample::GetById(10)->Name(), "");
  EXPECT_EQ(m_console->Count(engine::LogLevel::Warning), 0u);
}

TEST_F(DBC_RowTest, EnumerationTablesColourTheNameOrGiveTheIdsOwnText) {
  EXPECT_EQ(DBC_Test_Kind::ToColorString(Test_Kind::Fire), "[FF0000]전사[-]");
  EXPECT_EQ(DBC_Test_Kind::ToColorString(2, "얼음"), "[00FFFF]얼음[-]");
  // Wind gets no colour tag, and its own name wins even over a text passed in.
  EXPECT_EQ(DBC_Test_Kind::ToColorString(Test_Kind::Wind), "Wind");
  EXPECT_EQ(DBC_Test_Kind::ToColorString(Test_Kind::Wind, "x"), "Wind");
  EXPECT_EQ(DBC_Test_Kind::ToColorString(5), "5");
  // A uint8_t must print as the digit 5, not as the character with code 5.
  EXPECT_EQ(DBC_Test_Kind::ToColorString(uint8_t{5}), "5");
}

}  // namespace
