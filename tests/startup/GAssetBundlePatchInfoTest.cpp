// The patch list's JSON form: what it accepts, what it refuses, what it finds.

#include "startup/GAssetBundlePatchInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Group = GAssetBundlePatchInfo::FileGroup;

// The groups as comparable text: "name size hash;" per entry.
std::string Text(const Group& g) {
  // Follows the group's own iteration order, so the same entries in another order give different
  // text. The entry ui.pack with size 20 and hash aa becomes "ui.pack 20 aa;", and an empty group
  // becomes an empty string.
  std::string out;
  for (const auto& [name, info] : g) out += name + " " + std::to_string(info.m_Size) + " " + info.m_Hash + ";";
  return out;
}

// Uses EXPECT rather than ASSERT, so one run reports each field that differs instead of stopping
// at the first.
void ExpectSame(const GAssetBundlePatchInfo& a, const GAssetBundlePatchInfo& b) {
  EXPECT_EQ(a.m_TotalPatchSize, b.m_TotalPatchSize);
  EXPECT_EQ(a.m_Revision, b.m_Revision);
  EXPECT_EQ(Text(a.m_MDB), Text(b.m_MDB));
  EXPECT_EQ(Text(a.m_Resource), Text(b.m_Resource));
  EXPECT_EQ(Text(a.m_Stage), Text(b.m_Stage));
  EXPECT_EQ(Text(a.m_Lobby), Text(b.m_Lobby));
  EXPECT_EQ(a.m_DifferentPack, b.m_DifferentPack);
}

// The sizes differ by group (10 for m_MDB, 20 and 21 for m_Resource, 30 for m_Stage, 40 and 0 for
// m_Lobby), so a size found by a lookup also tells which group it came from. The resource names
// are not in alphabetical order, and lobby_extra.pack carries a zero size and an empty hash that
// must survive the round trip.
GAssetBundlePatchInfo Sample() {
  GAssetBundlePatchInfo p;
  p.m_TotalPatchSize = 5000000000;  // beyond 32 bits
  p.m_Revision = "r42";
  p.m_MDB = {{"mdb.pack", {10, "0123456789abcdef0123456789abcdef"}}};
  p.m_Resource = {{"ui.pack", {20, "aa"}}, {"effects.pack", {21, "bb"}}};
  p.m_Stage = {{"stage_01.pack", {30, "cc"}}};
  p.m_Lobby = {{"lobby-main.pack", {40, "dd"}}, {"lobby_extra.pack", {0, ""}}};
  p.m_DifferentPack = {{"UI/Common/Btn.prefab", "ui-shared"}};
  return p;
}

TEST(GAssetBundlePatchInfo, ReadsBackWhatItWritesGroupByGroupInOrder) {
  const GAssetBundlePatchInfo sample = Sample();
  GAssetBundlePatchInfo back;
  std::string error;
  ASSERT_TRUE(GAssetBundlePatchInfo::FromJson(sample.ToJson(), back, &error)) << error;
  ExpectSame(back, sample);
  // Written as a text file: the list ends with a newline.
  const std::string text = sample.ToJson();
  EXPECT_EQ(text.substr(text.size() - 2), "}\n");
  // And an empty list.
  GAssetBundlePatchInfo empty;
  // A default list goes through the same writer and reader, so empty groups must be written in a
  // form that FromJson accepts.
  ASSERT_TRUE(GAssetBundlePatchInfo::FromJson(GAssetBundlePatchInfo().ToJson(), empty, &error)) << error;
  ExpectSame(empty, GAssetBundlePatchInfo());
}

TEST(GAssetBundlePatchInfo, FindsEntriesOfEveryGroupAndMasterDataOnlyThroughFindAny) {
  const GAssetBundlePatchInfo p = Sample();
  struct Case {
    const char* name;
    // The value -1 can't be mistaken for a real size, because FromJson refuses negative sizes.
    int64_t anySize;      // -1: not found
    int64_t contentSize;  // -1: not found
  };
  const Case cases[] = {
      {"mdb.pack", 10, -1},      {"ui.pack", 20, 20},       {"effects.pack", 21, 21}, {"stage_01.pack", 30, 30},
      {"lobby-main.pack", 40, 40}, {"missing.pack", -1, -1}, {"UI.PACK", -1, -1},
  };
  for (const Case& c : cases) {
    const GFileInfo* any = p.FindAny(c.name);
    // The content lookup leaves out m_MDB: mdb.pack gives 10 through FindAny but null here.
    // UI.PACK fails in both lookups, since names are matched with their case.
    const GFileInfo* content = p.FindInContentGroups(c.name);
    EXPECT_EQ(any ? any->m_Size : -1, c.anySize) << c.name;
    EXPECT_EQ(content ? content->m_Size : -1, c.contentSize) << c.name;
  }
  EXPECT_EQ(p.GetDifferentPack("UI/Common/Btn.prefab"), "ui-shared");
  // A path without an entry gives an empty string.
  EXPECT_EQ(p.GetDifferentPack("UI/Common/Other.prefab"), "");
}

TEST(GAssetBundlePatchInfo, AcceptsZerosAndEmptyGroupsAndBundleNamesUpToTheLongestAllowed) {
  // With 255 characters the name is accepted; the case that adds one more n before the closing
  // quote makes it 256 and is refused.
  const std::string longest(255, 'n');
  struct Case {
    std::string json;
    bool accepted;
  };
  const Case cases[] = {
      {R"({"m_TotalPatchSize": 0, "m_MDB": {}, "m_Resource": {"a.pack": {"m_Size": 0, "m_Hash": ""}}})", true},
      {R"({"m_Stage": null, "m_Lobby": {}})", true},
      {"{}", true},
      {R"({"m_Revision": null, "m_DifferentPack": null})", true},
      {R"({"m_Revision": 7})", false},
      {R"({"m_Resource": {")" + longest + R"(": {"m_Size": 1}}})", true},
      {R"({"m_Resource": {")" + longest + R"(n": {"m_Size": 1}}})", false},
      {R"({"m_Resource": {"": {"m_Size": 1}}})", false},
      {R"({"m_Resource": {".hidden": {"m_Size": 1}}})", false},
      {R"({"m_Resource": {"a.pack": {"m_Size": -1}}})", false},
      {R"({"m_TotalPatchSize": -1})", false},
  };
  for (const Case& c : cases) {
    GAssetBundlePatchInfo p;
    std::string error;
    // The message shows only the first 80 characters of the JSON, which keeps the long-name cases
    // readable.
    EXPECT_EQ(GAssetBundlePatchInfo::FromJson(c.json, p, &error), c.accepted) << c.json.substr(0, 80) << " " << error;
    if (!c.accepted) {
      EXPECT_FALSE(error.empty());
    }
  }
  GAssetBundlePatchInfo p;
  // The error pointer is optional, so null is passed here.
  ASSERT_TRUE(GAssetBundlePatchInfo::FromJson(cases[0].json, p, nullptr));
  EXPECT_EQ(p.m_TotalPatchSize, 0);
  ASSERT_NE(p.FindAny("a.pack"), nullptr);
  EXPECT_EQ(p.FindAny("a.pack")->m_Size, 0);
  EXPECT_TRUE(p.m_MDB.empty());
  // A null revision is no revision.
  p.m_Revision = "old";
  // The list still holds "old" when it is passed in, so this shows that a null revision overwrites
  // an earlier value instead of leaving it.
  ASSERT_TRUE(GAssetBundlePatchInfo::FromJson(R"({"m_Revision": null})", p, nullptr));
  EXPECT_EQ(p.m_Revision, "");
}

}  // namespace
