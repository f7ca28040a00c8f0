/*
 * Checks that preferences keep their values and types across engine restarts, and that a damaged
 * file or an unusual float leaves them usable. PlayerPrefs is called through static functions, so
 * the engine currently held by the fixture provides the store. Tests replace that engine to act
 * out a new process, and some write the file by hand between the old one and the new one. Changes
 * reach the file at the end of a frame, on Save or when the engine is restarted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "engine/Engine.h"
#include "engine/File.h"
#include "support/EngineTest.h"

using namespace engine;

class PlayerPrefsTest : public testsupport::EngineTest {
 protected:
  // Has to match the folder that the engine settings use for persistent data; otherwise the tests
  // that plant a file would not be testing what the engine reads.
  std::string PrefsFile() const { return m_dir->path() + "/persistent/prefs.json"; }
};

TEST_F(PlayerPrefsTest, ValuesOfEveryTypeSurviveARestartOfTheProcess) {
  // Quotes, a backslash, control characters and non-ASCII text all in one key, so escaping has to
  // work for keys as well as for values.
  const std::string oddKey = "홍길동_ChallengeContentOpenEffect_[\"a\\b\"]\n\t\x01";
  PlayerPrefs::SetInt("i", -7);
  PlayerPrefs::SetFloat("f", 0.1f);
  PlayerPrefs::SetString("s", "텍스트 \"quoted\"");
  PlayerPrefs::SetInt(oddKey, 1);
  // Neither Save nor Step comes first, so the restart itself has to bring the values to disk.
  RestartEngine();
  EXPECT_EQ(PlayerPrefs::GetInt("i", 0), -7);
  // Compares exactly: the number's text in the file must read back as the very same float.
  EXPECT_EQ(PlayerPrefs::GetFloat("f", 0), 0.1f);
  EXPECT_EQ(PlayerPrefs::GetString("s", ""), "텍스트 \"quoted\"");
  EXPECT_EQ(PlayerPrefs::GetInt(oddKey, 0), 1);
}

TEST_F(PlayerPrefsTest, ChangesAreWrittenAtTheEndOfTheFrameThroughATemporaryFile) {
  PlayerPrefs::SetInt("x", 3);
  EXPECT_FALSE(File::Exists(PrefsFile()));
  Step();
  EXPECT_TRUE(File::Exists(PrefsFile()));
  for (auto& e : std::filesystem::directory_iterator(m_dir->path() + "/persistent"))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(PlayerPrefsTest, ACorruptOrMissingFileGivesDefaultsAndAWarning) {
  // Broken syntax, an empty file, valid JSON of the wrong type, and an object whose "values" is
  // not an object.
  for (const char* content : {"{not json", "", "[1,2,3]", "{\"values\":17}"}) {
    // The old engine must be gone before the file is planted, or the values it still holds, such
    // as x = 1 from the previous pass, could be written over it.
    m_engine.reset();
    ASSERT_TRUE(File::WriteAllBytesAtomic(PrefsFile(), content));
    m_engine = std::make_unique<Engine>(MakeSettings());
    EXPECT_EQ(PlayerPrefs::GetInt("x", 5), 5) << content;
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    PlayerPrefs::SetInt("x", 1);  // still usable
    EXPECT_EQ(PlayerPrefs::GetInt("x", 5), 1);
  }
  EXPECT_TRUE(m_console->Contains(LogLevel::Warning, "corrupt"));
}

TEST_F(PlayerPrefsTest, TypesDoNotMixAndDeletingRemovesKeys) {
  PlayerPrefs::SetInt("n", 4);
  EXPECT_EQ(PlayerPrefs::GetString("n", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetFloat("n", 2.5f), 2.5f);
  PlayerPrefs::SetString("n", "text");  // a key holds one value
  EXPECT_EQ(PlayerPrefs::GetInt("n", -1), -1);
  PlayerPrefs::DeleteKey("n");
  EXPECT_FALSE(PlayerPrefs::HasKey("n"));
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::DeleteAll();
  // Saving and restarting shows that the keys are gone from the file too, not just from memory.
  PlayerPrefs::Save();
  RestartEngine();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, AFloatWithoutAJsonNumberKeepsTheFileReadableAndEveryOtherKey) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* how;
    std::function<void()> set;  // puts the odd float under "f"
    float expected;             // NaN: any NaN
  };
  const Case cases[] = {
      {"set by code", [&] { PlayerPrefs::SetFloat("f", inf); }, inf},
      {"set by code", [&] { PlayerPrefs::SetFloat("f", -inf); }, -inf},
      {"set by code", [] { PlayerPrefs::SetFloat("f", std::nanf("")); }, std::nanf("")},
      // The largest float stays finite, although its text may read a little above it.
      {"set by code", [] { PlayerPrefs::SetFloat("f", -std::numeric_limits<float>::max()); },
       -std::numeric_limits<float>::max()},
      {"read from a file as 1e39",
       [&] {
         // 1e39 fits a double but exceeds the largest float, about 3.4e38, so reading it as a
         // float has to give infinity.
         m_engine.reset();
         ASSERT_TRUE(File::WriteAllBytesAtomic(PrefsFile(), R"({"version":1,"values":{"f":{"float":1e39}}})"));
         m_engine = std::make_unique<Engine>(MakeSettings());
       },
       inf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    c.set();
    PlayerPrefs::SetInt("other", 7);
    PlayerPrefs::SetString("name", "홍길동");
    PlayerPrefs::Save();
    // Drops earlier messages, so that a "corrupt" found below can come from the restart alone.
    m_console->Clear();
    RestartEngine();
    EXPECT_FALSE(m_console->Contains("corrupt"));
    EXPECT_EQ(PlayerPrefs::GetInt("other", 0), 7);
    EXPECT_EQ(PlayerPrefs::GetString("name", ""), "홍길동");
    const float f = PlayerPrefs::GetFloat("f", 0.0f);
    // NaN is not equal to itself, so an equality check would fail even on the right result.
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(f));
    } else {
      EXPECT_EQ(f, c.expected);
    }
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
  }
}
