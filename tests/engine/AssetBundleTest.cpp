#include "engine/AssetBundle.h"

#include <unistd.h>

#include "engine/File.h"

#include "engine/Hash128.h"
#include "engine/ObjectTemplate.h"
#include "support/EngineTest.h"
#include "support/TimeBound.h"

namespace {

class AssetBundleTest : public testsupport::EngineTest {
 protected:
  std::string MakeBundle() {
    engine::AssetBundleWriter w;
    EXPECT_TRUE(w.Add(engine::AssetKind::ObjectTemplate, "Assets/ResourceData/Effects/Hit.prefab",
                      R"({"root": {"name": "Hit"}})"));
    EXPECT_TRUE(w.Add(engine::AssetKind::Text, "Assets/ResourceData/Effects/Notes.bytes", "abc"));
    EXPECT_TRUE(w.Add(engine::AssetKind::Scene, "Assets/Maps/Town.scene", R"({"roots": []})"));
    return w.ToBytes();
  }
};

TEST_F(AssetBundleTest, WrittenBundleReadsBackWithTypedAssetsLoadedOnce) {
  std::string why;
  auto b = engine::AssetBundle::LoadFromMemory(MakeBundle(), &why);
  ASSERT_NE(b, nullptr) << why;
  EXPECT_EQ(b->GetAllAssetNames().size(), 2u);
  EXPECT_EQ(b->GetAllScenePaths(), std::vector<std::string>{"Assets/Maps/Town.scene"});
  auto t = b->LoadAsset<engine::ObjectTemplate>("Assets/ResourceData/Effects/Hit.prefab");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->name, "Hit");
  EXPECT_EQ(b->LoadAsset<engine::ObjectTemplate>("Assets/ResourceData/Effects/Hit.prefab"), t);
  EXPECT_EQ(b->LoadAsset<engine::Texture>("Assets/ResourceData/Effects/Hit.prefab"), nullptr);
  EXPECT_EQ(b->LoadAsset<engine::TextAsset>("Assets/ResourceData/Effects/Notes.bytes")->bytes, "abc");
  EXPECT_EQ(b->LoadAsset("Assets/ResourceData/Effects/Missing.prefab"), nullptr);

  auto req = b->LoadAssetAsync("Assets/ResourceData/Effects/Notes.bytes", engine::AssetKind::Text);
  EXPECT_FALSE(req->IsDone());
  Step();
  ASSERT_TRUE(req->IsDone());
  EXPECT_EQ(req->Get<engine::TextAsset>()->bytes, "abc");

  b->Unload(true);
  EXPECT_TRUE(t->IsUnloaded());
  EXPECT_EQ(t->Instantiate(), nullptr);
  EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleTest, UnloadWithoutObjectsKeepsLoadedAssetsUsable) {
  auto b = engine::AssetBundle::LoadFromMemory(MakeBundle(), nullptr);
  auto t = b->LoadAsset<engine::ObjectTemplate>("Assets/ResourceData/Effects/Hit.prefab");
  b->Unload(false);
  EXPECT_FALSE(b->Contains("Assets/ResourceData/Effects/Hit.prefab"));
  EXPECT_NE(t->Instantiate(), nullptr);
}

// A bundle read from a file reads its entries from the file it opened: a file
// put in its place later is not read, and one cut short under it fails the
// entry with a warning, not the program.
TEST_F(AssetBundleTest, ABundleFromAFileReadsEntriesFromTheFileItOpened) {
  testsupport::TimeBound bound(std::chrono::seconds(5));  // the directory is read piece by piece
  const std::string path = m_dir->File("effects.pack");
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(path, MakeBundle()));
  std::string why;
  auto b = engine::AssetBundle::LoadFromFile(path, &why);
  ASSERT_NE(b, nullptr) << why;
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(path, "replaced"));
  EXPECT_EQ(b->LoadAsset<engine::TextAsset>("Assets/ResourceData/Effects/Notes.bytes")->bytes, "abc");

  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(path, MakeBundle()));
  auto cut = engine::AssetBundle::LoadFromFile(path, &why);
  ASSERT_NE(cut, nullptr) << why;
  ASSERT_EQ(::truncate(path.c_str(), 40), 0);
  EXPECT_EQ(cut->LoadAsset("Assets/Maps/Town.scene"), nullptr);
  EXPECT_EQ(m_console->Count(engine::LogLevel::Warning), 1u);
  EXPECT_EQ(engine::AssetBundle::LoadFromFile(m_dir->File("missing.pack"), &why), nullptr);
  EXPECT_NE(why.find("cannot read"), std::string::npos);

  // A directory longer than the first piece read of the file.
  engine::AssetBundleWriter many;
  for (int i = 0; i < 2000; ++i)
    ASSERT_TRUE(many.Add(engine::AssetKind::Text, "Assets/ResourceData/Texts/Line" + std::to_string(i) + ".bytes",
                         std::to_string(i)));
  const std::string manyBytes = many.ToBytes();
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(path, manyBytes));
  auto big = engine::AssetBundle::LoadFromFile(path, &why);
  ASSERT_NE(big, nullptr) << why;
  EXPECT_EQ(big->entries().size(), 2000u);
  EXPECT_EQ(big->LoadAsset<engine::TextAsset>("Assets/ResourceData/Texts/Line1999.bytes")->bytes, "1999");
  // Cut inside that directory, the file is refused as a whole.
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(path, manyBytes.substr(0, 70 * 1024)));
  EXPECT_EQ(engine::AssetBundle::LoadFromFile(path, &why), nullptr);
  EXPECT_NE(why.find("lies outside the file"), std::string::npos) << why;
}

// A file whose directory the file's end cuts short is refused when it is
// opened, at once, whether the cut lies in the first piece of the file read
// or in a later one; whole, the same file loads.
TEST_F(AssetBundleTest, ADirectoryCutShortByTheFilesEndIsRefusedPromptly) {
  testsupport::TimeBound bound(std::chrono::seconds(5));
  // 3000 empty entries: a directory of about 100 KiB, every entry inside the file.
  std::string bytes = MakeBundle().substr(0, 8);  // the mark and the version
  const uint32_t count = 3000;
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((count >> (8 * i)) & 0xff));
  for (uint32_t i = 0; i < count; ++i) {
    const std::string name = "Assets/ResourceData/Texts/Empty" + std::to_string(i) + ".bytes";
    bytes.push_back(static_cast<char>(engine::AssetKind::Text));
    bytes.push_back(static_cast<char>(name.size()));
    bytes.push_back(0);
    bytes += name;
    bytes += std::string(16, '\0');  // offset 0, size 0
  }
  ASSERT_GT(bytes.size(), 96u * 1024);
  const std::string path = m_dir->File("cut.pack");
  std::string why;
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(path, bytes));
  auto whole = engine::AssetBundle::LoadFromFile(path, &why);
  ASSERT_NE(whole, nullptr) << why;
  EXPECT_EQ(whole->entries().size(), count);
  for (const size_t cut : {size_t{60 * 1024}, size_t{64 * 1024}, size_t{90 * 1024}, bytes.size() - 1}) {
    SCOPED_TRACE(cut);
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(path, bytes.substr(0, cut)));
    why.clear();
    EXPECT_EQ(engine::AssetBundle::LoadFromFile(path, &why), nullptr);
    EXPECT_EQ(why, "bundle: directory cut short");
  }
}

TEST_F(AssetBundleTest, DamagedFilesAreRefusedWithAReason) {
  std::string good = MakeBundle();
  auto withName = [](const std::string& name) {
    engine::AssetBundleWriter w;
    w.Add(engine::AssetKind::Text, "x", "1");
    std::string bytes = w.ToBytes();
    // Overwrite the one-byte name "x" in place is not enough for longer names:
    // build the directory by hand.
    std::string out(bytes.substr(0, 12));
    out.push_back(0);
    out.push_back(static_cast<char>(name.size()));
    out.push_back(0);
    out += name;
    uint64_t offset = 12 + 3 + name.size() + 16;
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((offset >> (8 * i)) & 0xff));
    out.push_back(1);
    for (int i = 0; i < 7; ++i) out.push_back(0);
    out += "1";
    return out;
  };
  struct Case {
    std::string bytes;
    const char* reason;
  };
  std::string badVersion = good;
  badVersion[4] = 9;
  std::string hugeCount = good;
  hugeCount[8] = hugeCount[9] = hugeCount[10] = hugeCount[11] = '\xff';
  std::string outside = good;
  outside[12 + 3 + 38 + 7] = '\x7f';  // top byte of the first entry's offset
  const Case cases[] = {
      {"", "not a bundle"},
      {"ZZZZ" + good.substr(4), "not a bundle"},
      {badVersion, "unsupported version"},
      {hugeCount, "entry count"},
      {good.substr(0, 40), "entry count"},
      {outside, "outside the file"},
      {withName("../escape"), "bad entry name"},
      {withName("/abs"), "bad entry name"},
      {withName("a\\b"), "bad entry name"},
      {withName(std::string("a\0b", 3)), "bad entry name"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_EQ(engine::AssetBundle::LoadFromMemory(c.bytes, &why), nullptr) << c.reason;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.reason << " gave: " << why;
  }
  EXPECT_NE(engine::AssetBundle::LoadFromMemory(withName("ok/name"), nullptr), nullptr);
  // Every shortened copy of a good bundle is refused, never read past its end.
  for (size_t n = 0; n + 1 < good.size(); ++n) EXPECT_EQ(engine::AssetBundle::LoadFromMemory(good.substr(0, n), nullptr), nullptr) << n;
}

TEST_F(AssetBundleTest, ManifestAnswersHashesAndDependencies) {
  std::string a = engine::Hash128::Compute("a").ToString();
  std::string text = R"({"bundles": {
    "field.map": {"hash": ")" + a + R"(", "dependencies": ["shared.pack", "fx.pack"]},
    "fx.pack": {"hash": ")" + a + R"(", "dependencies": ["shared.pack", "field.map"]},
    "shared.pack": {"hash": ")" + a + R"("}}})";
  std::string why;
  auto m = engine::AssetBundleManifest::Parse(text, "AssetBundleManifest", &why);
  ASSERT_NE(m, nullptr) << why;
  EXPECT_EQ(m->GetAssetBundleHash("fx.pack").ToString(), a);
  EXPECT_FALSE(m->GetAssetBundleHash("unknown.pack").isValid());
  EXPECT_EQ(m->GetAllDependencies("field.map"), (std::vector<std::string>{"shared.pack", "fx.pack"}));
  auto again = engine::AssetBundleManifest::Parse(m->ToJson(), "m", &why);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetDirectDependencies("field.map"), m->GetDirectDependencies("field.map"));
  EXPECT_EQ(engine::AssetBundleManifest::Parse(R"({"bundles": {"x": {"hash": "12"}}})", "m", &why), nullptr);
  EXPECT_EQ(engine::AssetBundleManifest::Parse(R"({"bundles": {"../x": {"hash": ")" + a + R"("}}})", "m", &why), nullptr);
}

TEST(AssetBundleManifestTest, ALongDependencyChainIsWalkedWithoutRunningOutOfStack) {
  // Longer than a walk that recurses once per link survives in any build.
  constexpr int kLinks = 200000;
  engine::AssetBundleManifest m;
  auto name = [](int i) { return std::string("b").append(std::to_string(i)); };
  for (int i = 0; i <= kLinks; ++i) {
    engine::AssetBundleManifest::Entry e;
    // Each bundle leads to the next, and back to the first, which is never listed.
    if (i < kLinks) e.dependencies = {name(i + 1), name(0)};
    m.bundles.emplace(name(i), std::move(e));
  }
  std::vector<std::string> all = m.GetAllDependencies(name(0));
  ASSERT_EQ(all.size(), static_cast<size_t>(kLinks));
  EXPECT_EQ(all.front(), name(1));
  EXPECT_EQ(all.back(), name(kLinks));
  EXPECT_EQ(all[kLinks / 2], name(kLinks / 2 + 1));
}

TEST(AssetBundleManifestTest, AManifestBeyondTheSizeBoundIsRefused) {
  const std::string hash = engine::Hash128::Compute("a").ToString();
  auto text = [&](size_t bundles, size_t linksOfFirst) {
    std::string t = R"({"bundles": {)";
    for (size_t i = 0; i < bundles; ++i) {
      t += (i ? ",\"b" : "\"b") + std::to_string(i) + R"(": {"hash": ")" + hash + R"(", "dependencies": [)";
      for (size_t d = 0; i == 0 && d < linksOfFirst; ++d) t += d ? ",\"b1\"" : "\"b1\"";
      t += "]}";
    }
    return t + "}}";
  };
  struct Case {
    size_t bundles, links;
    const char* reason;
  };
  const Case cases[] = {
      {engine::AssetBundleManifest::kMaxBundles + 1, 0, "bundles"},
      {2, engine::AssetBundleManifest::kMaxDependencies + 1, "dependency entries"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(engine::AssetBundleManifest::Parse(text(c.bundles, c.links), "m", &why), nullptr) << c.reason;
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
  EXPECT_NE(engine::AssetBundleManifest::Parse(text(2, 3), "m", nullptr), nullptr);
}

TEST(Hash128Test, TextFormRoundTripsAndMalformedTextIsInvalid) {
  auto h = engine::Hash128::Compute("bundle bytes");
  EXPECT_TRUE(h.isValid());
  EXPECT_EQ(h.ToString().size(), 32u);
  EXPECT_EQ(engine::Hash128::Parse(h.ToString()), h);
  std::string upper = h.ToString();
  for (auto& c : upper) c = static_cast<char>(std::toupper(c));
  EXPECT_EQ(engine::Hash128::Parse(upper), h);
  for (const char* bad : {"", "xyz", "0123456789abcdef0123456789abcdeg", "00000000000000000000000000000000"})
    EXPECT_FALSE(engine::Hash128::Parse(bad).isValid()) << bad;
}

}  // namespace
