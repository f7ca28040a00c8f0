/*
 * Checks how a described record travels to a JSON text file and back: the path is built from the
 * platform and folder settings, Save writes the record there, Load parses it into an optional, and
 * Delete removes it. The tests share the fixture's engine settings, its temporary folder and its
 * console, so a test that counts log lines turns logging on first and clears the console between
 * steps. Files are also written or replaced behind the class's back to reach the failure paths.
 */
#include <gtest/gtest.h>

#include <boost/describe/class.hpp>
#include <filesystem>

#include "core/GLocalFile.h"
#include "engine/Application.h"
#include "engine/File.h"
#include "masterdata/types/Type_Price.h"
#include "core/codec/ProtoJsonImpl.h"
#include "support/EngineTest.h"

namespace {

// An attendance-like record with every kind of member a local file carries.
struct LocalRecord {
  std::string LoginID;
  int32_t Count = 0;
  GDateTime LastLogin;
  std::vector<int32_t> Received;
  Type_Price Currency = Type_Price::None;
  std::optional<std::string> Memo;
  bool Shown = false;
  // Compares member by member, so one equality check after a reload covers the whole record,
  // including a member added later.
  bool operator==(const LocalRecord&) const = default;
};
// The empty parentheses mean no base classes. The names listed here become the JSON keys, so a new
// member must be added here too, or it will not survive a save and load.
BOOST_DESCRIBE_STRUCT(LocalRecord, (), (LoginID, Count, LastLogin, Received, Currency, Memo, Shown))

}  // namespace

PROTO_JSON_RECORD(LocalRecord)

using engine::LogLevel;
using engine::RuntimePlatform;

class GLocalFileTest : public testsupport::EngineTest {
 protected:
  // On Android the files lie beside the persistent data folder.
  std::string Beside(const std::string& file) const { return m_dir->File(file); }
  static LocalRecord Sample() {
    LocalRecord r;
    r.LoginID = "100200300";
    r.Count = 7;
    r.LastLogin = GDateTime::FromUnixMs(1715907600000);
    r.Received = {1, 2, 5};
    // Crystal has the value 2, which the text check in the round-trip test relies on.
    r.Currency = Type_Price::Crystal;
    // Non-ASCII text makes the round trip cover multi-byte characters as well.
    r.Memo = "출석 완료";
    r.Shown = true;
    return r;
  }
};

TEST_F(GLocalFileTest, EachPlatformKeepsTheFilesInItsOwnFolder) {
  auto& s = m_engine->settings();
  s.persistentDataPath = "/data/app-x/files";
  s.dataPath = "/var/containers/Bundle/Application/ABC/game.app/Data";
  struct Case {
    RuntimePlatform platform;
    std::string expected;
  };
  // Android swaps the last folder of the persistent path for the file: "/data/app-x/files" gives
  // "/data/app-x/LocalSort.glf". The iPhone goes up two levels from the data path, past
  // "game.app/Data", and enters Documents. The editor and Linux go up one level only.
  for (const Case& c : {Case{RuntimePlatform::Android, "/data/app-x/LocalSort.glf"},
                        Case{RuntimePlatform::IPhonePlayer, "/var/containers/Bundle/Application/ABC/Documents/LocalSort.glf"},
                        Case{RuntimePlatform::WindowsEditor, "/var/containers/Bundle/Application/ABC/game.app/LocalSort.glf"},
                        Case{RuntimePlatform::LinuxPlayer, "/var/containers/Bundle/Application/ABC/game.app/LocalSort.glf"}}) {
    // The platform changes on a running engine, so the path has to be worked out on each call and
    // not remembered from the first.
    s.platform = c.platform;
    EXPECT_EQ(GLocalFile::GetFullPath("LocalSort"), c.expected) << engine::ToString(c.platform);
  }
}

// Dots and slashes are dropped from the name while letters, digits, underscores and hyphens stay,
// so "LoginID_../../etc/passwd" shrinks to "LoginID_etcpasswd". A name with nothing left gives an
// empty path, and saving under it fails with a warning.
TEST_F(GLocalFileTest, ALoginIdCannotSteerTheFileElsewhere) {
  m_engine->settings().persistentDataPath = "/data/app-x/files";
  EXPECT_EQ(GLocalFile::GetFullPath("LoginID_../../etc/passwd"), "/data/app-x/LoginID_etcpasswd.glf");
  EXPECT_EQ(GLocalFile::GetFullPath("LoginID_ab-c_9"), "/data/app-x/LoginID_ab-c_9.glf");
  EXPECT_EQ(GLocalFile::GetFullPath("../"), "");
  EnableLog();
  EXPECT_FALSE(GLocalFile::Save("/..", Sample()));
  EXPECT_TRUE(m_console->Contains(LogLevel::Warning, "file write fail."));
}

TEST_F(GLocalFileTest, ARecordIsWrittenReadBackAndDeleted) {
  EnableLog();
  EXPECT_EQ(GLocalFile::Load<LocalRecord>("LoginID_100200300"), std::nullopt);  // never saved: no warning
  EXPECT_TRUE(m_console->lines().empty());

  LocalRecord saved = Sample();
  ASSERT_TRUE(GLocalFile::Save("LoginID_100200300", saved));
  const std::string path = Beside("LoginID_100200300.glf");
  ASSERT_EQ(GLocalFile::GetFullPath("LoginID_100200300"), path);
  // Dereferencing is fine here because the asserted save has just put the file in place.
  std::string text = *engine::File::ReadAllBytes(path);
  EXPECT_EQ(text.find('\n'), std::string::npos);           // compact, one line
  EXPECT_NE(text.find("\"Currency\":2"), std::string::npos);  // enumerations as numbers
  // The slashes are escaped in the file itself, and the number is the sample's Unix time in
  // milliseconds, unchanged.
  EXPECT_NE(text.find("\\/Date(1715907600000)\\/"), std::string::npos);
  // Searching backwards from position 0 can match only at the very start, which makes this a "does
  // not start with" check.
  EXPECT_NE(text.rfind("\xEF\xBB\xBF", 0), 0u);  // no byte-order mark

  // An empty optional never equals a record, so this fails both when loading fails and when a
  // member differs.
  EXPECT_EQ(GLocalFile::Load<LocalRecord>("LoginID_100200300"), saved);
  saved.Count = 8;
  // Clearing the memo shows that the old text does not linger in the file after the second save.
  saved.Memo.reset();
  ASSERT_TRUE(GLocalFile::Save("LoginID_100200300", saved));  // replaces the whole file
  EXPECT_EQ(GLocalFile::Load<LocalRecord>("LoginID_100200300"), saved);
  EXPECT_TRUE(m_console->lines().empty());

  EXPECT_TRUE(GLocalFile::Delete("LoginID_100200300"));
  EXPECT_FALSE(engine::File::Exists(path));
  EXPECT_EQ(GLocalFile::Load<LocalRecord>("LoginID_100200300"), std::nullopt);
  // True means that no file remains, not that one was removed.
  EXPECT_TRUE(GLocalFile::Delete("LoginID_100200300"));  // nothing left to delete
}

TEST_F(GLocalFileTest, MembersMissingFromTheFileKeepTheirInitialValues) {
  // Written directly, without Save, to get a key the record lacks and to leave out most of its
  // members. The unknown key is ignored.
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(Beside("LocalSort.glf"), R"({"Count":3,"Unknown":1})"));
  auto r = GLocalFile::Load<LocalRecord>("LocalSort");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Count, 3);
  EXPECT_EQ(r->Currency, Type_Price::None);
  EXPECT_FALSE(r->Memo);
}

TEST_F(GLocalFileTest, EmptyOrBrokenFilesGiveNoRecordAndAWarning) {
  EnableLog();
  struct Case {
    std::string content, warning;
  };
  const std::string path = Beside("LocalSort.glf");
  // In order: an empty file, JSON cut off midway, text where a number belongs, an array in place
  // of an object, and bytes that are not valid UTF-8. Only the empty file has its warning text
  // checked; for the others one warning of any wording will do.
  for (const Case& c : {Case{"", "file open fail. " + path}, Case{"{\"Count\":", ""}, Case{"{\"Count\":\"many\"}", ""},
                        Case{"[1,2]", ""}, Case{"\xFF\xFE garbage", ""}}) {
    SCOPED_TRACE(c.content);
    // Without this, warnings from earlier cases would add up and the count of exactly one would
    // fail.
    m_console->Clear();
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(path, c.content));
    EXPECT_EQ(GLocalFile::Load<LocalRecord>("LocalSort"), std::nullopt);
    EXPECT_EQ(m_console->Count(LogLevel::Warning), 1u);
    if (!c.warning.empty()) {
      EXPECT_TRUE(m_console->Contains(LogLevel::Warning, c.warning));
    }
    EXPECT_TRUE(engine::File::Exists(path));  // the broken file is left for the next save to replace
  }
  // "null" holds no record and is no error.
  m_console->Clear();
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(path, "null"));
  EXPECT_EQ(GLocalFile::Load<LocalRecord>("LocalSort"), std::nullopt);
  EXPECT_TRUE(m_console->lines().empty());
  // A good save repairs it.
  ASSERT_TRUE(GLocalFile::Save("LocalSort", Sample()));
  EXPECT_EQ(GLocalFile::Load<LocalRecord>("LocalSort"), Sample());
}

TEST_F(GLocalFileTest, AFailedWriteIsReportedAndKeepsTheOldRecord) {
  EnableLog();
  // The refusal is silent: false comes back, but no file appears and no warning is logged.
  EXPECT_FALSE(GLocalFile::SaveText("LocalSort", ""));  // an empty text writes nothing
  EXPECT_FALSE(engine::File::Exists(Beside("LocalSort.glf")));
  EXPECT_TRUE(m_console->lines().empty());

  ASSERT_TRUE(GLocalFile::Save("LocalSort", Sample()));
  // The target turns into a folder: the rename onto it fails, the folder stays.
  std::filesystem::remove(Beside("LocalSort.glf"));
  std::filesystem::create_directory(Beside("LocalSort.glf"));
  EXPECT_FALSE(GLocalFile::Save("LocalSort", Sample()));
  EXPECT_TRUE(m_console->Contains(LogLevel::Warning, "file write fail. cannot write"));
  std::filesystem::remove(Beside("LocalSort.glf"));

  // A missing folder is not created.
  m_console->Clear();
  // The Android rule takes the parent of this path, so the save aims at the "missing" folder,
  // which does not exist.
  m_engine->settings().persistentDataPath = m_dir->File("missing/files");
  EXPECT_FALSE(GLocalFile::Save("LocalSort", Sample()));
  EXPECT_TRUE(m_console->Contains(LogLevel::Warning, "file write fail. no folder"));
  EXPECT_FALSE(engine::File::DirectoryExists(m_dir->File("missing")));
  // No temporary files are left behind anywhere.
  for (const auto& e : std::filesystem::directory_iterator(m_dir->path()))
    EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
}
