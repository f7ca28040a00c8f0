/*
 * Checks how the loader turns the database shipped as a text asset into an open SQLite connection.
 * The first Get writes the asset to the persistent folder and opens that copy; later calls return
 * the same loader, so a test has to stage its data or its obstacle before the first Get. When
 * writing or opening fails, Get still returns a loader, but a closed one that carries an error
 * text and answers queries with empty results. The last tests cover closing by hand and the
 * restart that ends one run's data.
 */
#include "masterdata/store/DesignTableLoader.h"

#include <filesystem>

#include "TestTables.h"
#include "core/GSingletoneMgr.h"
#include "engine/Application.h"
#include "engine/File.h"
#include "support/MasterData.h"

namespace {

using testsupport::MasterDataTest;

class DesignTableLoaderTest : public MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    EnableLog();
  }
  // Matches a fragment of an error line, so the exact wording around it may change without
  // breaking a test.
  bool ErrorLogged(const std::string& fragment) const { return m_console->Contains(engine::LogLevel::Error, fragment); }
};

TEST_F(DesignTableLoaderTest, GetWritesTheTextAssetToThePersistentFolderAndOpensItOnce) {
  InstallMasterData({"masterdata/store_cases.sql"});
  DesignTableLoader* loader = DesignTableLoader::Get();
  ASSERT_NE(loader, nullptr);
  ASSERT_TRUE(loader->IsOpen()) << loader->GetOpenError();
  EXPECT_EQ(loader->GetTempDBFileName(), engine::Application::persistentDataPath() + "/Table.db");
  // The copy must equal the asset byte for byte.
  EXPECT_EQ(engine::File::ReadAllBytes(WrittenDatabaseFile()), engine::File::ReadAllBytes(ResourceFile()));

  // Gone from the disk, the file is neither written again nor reopened: the
  // same loader keeps reading through the connection it opened.
  std::filesystem::remove(WrittenDatabaseFile());
  EXPECT_EQ(DesignTableLoader::Get(), loader);
  EXPECT_FALSE(engine::File::Exists(WrittenDatabaseFile()));
  EXPECT_EQ(loader->Count<DBC_Test_Sample>(), 3);
}

TEST_F(DesignTableLoaderTest, AFileLeftByAnEarlierRunIsReplacedBeforeItIsOpened) {
  InstallMasterData({"masterdata/store_cases.sql"});
  // The stale text is no SQLite file, so a loader that kept it could not read a table from it; the
  // byte comparison below proves the replacement.
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(WrittenDatabaseFile(), "stale bytes of an old run"));
  ASSERT_TRUE(DesignTableLoader::Get()->IsOpen());
  EXPECT_EQ(engine::File::ReadAllBytes(WrittenDatabaseFile()), engine::File::ReadAllBytes(ResourceFile()));
}

TEST_F(DesignTableLoaderTest, AMissingTemplateIsAnErrorAndEveryQueryReportsTheMissingConnection) {
  // Nothing is installed here, so the asset is missing. Get still hands out an object, and callers
  // have to ask IsOpen instead of testing for null.
  DesignTableLoader* loader = DesignTableLoader::Get();
  ASSERT_NE(loader, nullptr);
  EXPECT_FALSE(loader->IsOpen());
  EXPECT_NE(loader->GetOpenError().find("Table/Table"), std::string::npos);
  EXPECT_TRUE(ErrorLogged("Table/Table is missing"));

  // Drops the errors of the failed opening, so that the counts below belong to the queries alone.
  m_console->Clear();
  EXPECT_EQ(loader->Count<DBC_Test_Sample>(), 0);
  EXPECT_EQ(m_console->Count(engine::LogLevel::Error), 0u);
  EXPECT_TRUE(loader->Select<DBC_Test_Sample>().empty());
  EXPECT_FALSE(loader->GetById<DBC_Test_Sample>(10).has_value());
  // One error each from Select and GetById. Count returned 0 without logging, as the check before
  // them shows.
  EXPECT_EQ(m_console->Count(engine::LogLevel::Error), 2u);
  EXPECT_TRUE(ErrorLogged("First. open database."));

  // The tables do not settle for empty content: they stay unloaded.
  EXPECT_FALSE(DBC_Test_Sample::CheckCache());
  EXPECT_EQ(DBC_Test_Sample::RawCount(), 0);
  EXPECT_EQ(DBC_Test_Sample::GetById(10), nullptr);
}

TEST_F(DesignTableLoaderTest, BytesThatAreNoDatabaseOrNothingAtAllAreNotOpened) {
  // The empty string needs its own case, since SQLite accepts a zero-length file as a valid
  // database without tables.
  for (const std::string& bytes : {std::string("this is not an SQLite file, just some text of a broken download"),
                                  std::string()}) {
    InstallResourceBytes(bytes);
    DesignTableLoader* loader = DesignTableLoader::Get();
    EXPECT_FALSE(loader->IsOpen());
    EXPECT_FALSE(loader->GetOpenError().empty());
    // Drops the loader, so the next pass opens one for its own bytes. Without this, Get would
    // return the loader of the first pass again.
    GSingletoneMgr::Get()->Clear();
  }
}

TEST_F(DesignTableLoaderTest, ATruncatedDatabaseGivesErrorsNotCrashesOrSilentRows) {
  InstallMasterData({"masterdata/lang.sql", "masterdata/store_cases.sql"});
  std::string bytes = engine::File::ReadAllBytes(ResourceFile()).value();
  ASSERT_GT(bytes.size(), 4096u);
  // The first half keeps the start of the file, where SQLite has its header, so opening may
  // succeed and the damage may show only when a table is read.
  InstallResourceBytes(bytes.substr(0, bytes.size() / 2));
  DesignTableLoader* loader = DesignTableLoader::Get();
  // Whether the cut shows at the opening or at the first read, it is an error.
  size_t readable = 0;
  // The braced list runs all three loads before the loop starts, so one failure does not keep the
  // others from being tried.
  for (bool loaded : {DBC_Test_Sample::CheckCache(), DBC_Test_Kind::CheckCache(), DBC_Test_NoKey::CheckCache()})
    readable += loaded ? 1 : 0;
  // Either the opening failed or at least one of the three tables did not load.
  EXPECT_TRUE(!loader->IsOpen() || readable < 3);
  EXPECT_GT(m_console->Count(engine::LogLevel::Error), 0u);
}

TEST_F(DesignTableLoaderTest, AFailedWriteIsLoggedAndNothingIsOpened) {
  InstallMasterData({"masterdata/store_cases.sql"});
  // A folder where the file should go: the write cannot replace it.
  ASSERT_TRUE(engine::File::CreateDirectories(WrittenDatabaseFile() + "/blocked"));
  DesignTableLoader* loader = DesignTableLoader::Get();
  EXPECT_FALSE(loader->IsOpen());
  // Both the target path and the cause have to be in the log, because a closed loader alone does
  // not tell a failed write from a bad database.
  EXPECT_TRUE(ErrorLogged("Failed to open database at the working path:" + WrittenDatabaseFile()));
  EXPECT_TRUE(ErrorLogged("Could not write the file"));
}

TEST_F(DesignTableLoaderTest, GenericQueriesReadRowsById) {
  InstallMasterData({"masterdata/store_cases.sql"});
  DesignTableLoader* loader = DesignTableLoader::Get();
  // These queries return row values and optionals instead of pointers to kept rows.
  auto rows = loader->Select<DBC_Test_Sample>();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].ID, 30);  // database order, not id order
  EXPECT_EQ(loader->Select<DBC_Test_Sample>([](const DBC_Test_Sample& r) { return r.Flag; }).size(), 2u);
  // Of 30, 10 and 20, two are above 15.
  EXPECT_EQ(loader->Count<DBC_Test_Sample>([](const DBC_Test_Sample& r) { return r.ID > 15; }), 2);
  EXPECT_EQ(loader->First<DBC_Test_Sample>([](const DBC_Test_Sample& r) { return r.Flag; })->ID, 30);
  EXPECT_FALSE(loader->FirstOrDefault<DBC_Test_Sample>([](const DBC_Test_Sample& r) { return r.ID == 1; }));

  EXPECT_EQ(loader->GetById<DBC_Test_Sample>(20)->Small, 8);
  m_console->Clear();
  // An ID without a row is an ordinary result: the optional is empty and no error is logged.
  EXPECT_FALSE(loader->GetById<DBC_Test_Sample>(99).has_value());
  EXPECT_EQ(m_console->Count(engine::LogLevel::Error), 0u);
  // A table without a primary key is looked up by its ID column too.
  EXPECT_EQ(loader->GetById<DBC_Test_NoKey>(3)->Value, 30);
  EXPECT_EQ(loader->GetById<DBC_Test_NoKey>(5)->Value, 50);
  EXPECT_FALSE(loader->GetById<DBC_Test_NoKey>(4).has_value());
}

TEST_F(DesignTableLoaderTest, AFailedReadLogsTheSqliteErrorWithItsQuery) {
  InstallMasterData({"masterdata/store_cases.sql"});
  EXPECT_TRUE(DesignTableLoader::Get()->Select<DBC_Test_Late>().empty());
  // The message joins SQLite's own error text with the failing statement in brackets.
  EXPECT_TRUE(ErrorLogged("no such table: Test_Late [SQL: SELECT * FROM \"Test_Late\"]"));
}

TEST_F(DesignTableLoaderTest, CloseTwiceClosesOnceAndTheQueriesThenReportNoConnection) {
  InstallMasterData({"masterdata/store_cases.sql"});
  DesignTableLoader* loader = DesignTableLoader::Get();
  ASSERT_TRUE(loader->IsOpen());
  loader->Close();
  // A repeated Close must do no harm, and the loader object itself stays usable; its queries then
  // log the same error as on a loader that never opened.
  loader->Close();
  EXPECT_FALSE(loader->IsOpen());
  EXPECT_TRUE(loader->Select<DBC_Test_Sample>().empty());
  EXPECT_TRUE(ErrorLogged("First. open database."));
}

TEST_F(DesignTableLoaderTest, QuittingClosesTheLoaderAndEndsTheTablesRun) {
  InstallMasterData({"masterdata/store_cases.sql"});
  // This full load fills the table with three rows, which gives the restart below something to
  // discard.
  ASSERT_EQ(DBC_Test_Sample::RawCount(), 3);
  EXPECT_EQ(DesignTableLoader::Get()->GetDestroyOrder(), GSingletoneDestroyOrder::Default_After_2);

  // The next run ships other data; nothing of the last run's rows is kept.
  RestartEngine();
  // The extra statement removes row 10 from the data of the second run. Rows kept from the first
  // run would show as a count of 3 and a hit for ID 10.
  InstallMasterData({"masterdata/store_cases.sql"}, "DELETE FROM \"Test_Sample\" WHERE \"ID\" = 10;");
  EXPECT_EQ(DBC_Test_Sample::RawCount(), 2);
  EXPECT_EQ(DBC_Test_Sample::GetById(10), nullptr);
}

}  // namespace
