/*
 * Checks how a resource path is turned into a file below the resource folder: extensions may be
 * left out, an exact name comes first, and a path of a refused form gives null. Each test writes
 * its own files, then looks them up.
 */
#include "engine/Resources.h"

#include "engine/Application.h"
#include "engine/File.h"
#include "support/EngineTest.h"

namespace {

class ResourcesTest : public testsupport::EngineTest {
 protected:
  void Put(const std::string& rel, const std::string& bytes) {
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(engine::File::Combine(engine::Resources::RootFolder(), rel), bytes));
  }
};

TEST_F(ResourcesTest, TextAssetIsLoadedByPathWithoutExtensionWithItsNameAndBytes) {
  // The 19 bytes are the 18 written ones plus the literal's own terminator. Without a length the
  // string would end at the first zero, after 15 characters.
  std::string bytes("SQLite format 3\0\x01\xff", 19);
  Put("Table/Table.bytes", bytes);
  auto asset = engine::Resources::LoadTextAsset("Table/Table");
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->name, "Table");
  EXPECT_EQ(asset->bytes, bytes);
  EXPECT_EQ(engine::Resources::RootFolder(), engine::Application::dataPath() + "/Resources");
}

TEST_F(ResourcesTest, ExactFileNameWinsOverExtensions) {
  Put("Texts/Intro", "plain");
  Put("Texts/Intro.txt", "txt");
  auto asset = engine::Resources::LoadTextAsset("Texts/Intro");
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->bytes, "plain");
}

TEST_F(ResourcesTest, MissingResourceGivesNull) {
  EXPECT_EQ(engine::Resources::LoadTextAsset("Table/Table"), nullptr);
  EXPECT_FALSE(engine::Resources::FindFile("Table/Table").has_value());
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheFolderAreRefused) {
  // A file outside the resource folder that a bad path would reach.
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(engine::File::Combine(engine::Application::dataPath(), "secret"), "x"));
  Put("a/b", "ok");
  // Some of these, such as "a//b" and "./a/b", would lead to the existing a/b, so they must be
  // refused for their form and not because nothing is found.
  for (const char* bad : {"", "/etc/passwd", "../secret", "a/../../secret", "a//b", "./a/b", "a\\b", "a/b/"}) {
    EXPECT_FALSE(engine::Resources::IsValidPath(bad)) << bad;
    EXPECT_EQ(engine::Resources::LoadTextAsset(bad), nullptr) << bad;
  }
  EXPECT_TRUE(engine::Resources::IsValidPath("a/b"));
  EXPECT_NE(engine::Resources::LoadTextAsset("a/b"), nullptr);
}

}  // namespace
