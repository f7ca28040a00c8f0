// The patch packer over a small content folder of its own.

#include <gtest/gtest.h>

#include "PatchPacker.h"
#include "engine/Asset.h"
#include "engine/AssetBundle.h"
#include "engine/File.h"
#include "support/EngineTest.h"

namespace {

// Pictures kept as text (plain PPM) are packed as the PNG of their path; one
// that does not read stops the pack with its file named.
TEST(PatchPackerTest, APictureKeptAsTextIsPackedAsThePngOfItsPath) {
  testsupport::TempDir dir;
  const std::string icon = dir.File("content/Resources/UI/Textures/Icon.ppm");
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(icon, "P3\n# two by one\n2 1\n15\n15 0 0   0 15 7\n"));
  patchpack::Options o;
  o.contentDir = dir.File("content");
  o.outputDir = dir.File("site");
  patchpack::Report report;
  std::string error;
  ASSERT_TRUE(patchpack::Pack(o, &report, &error)) << error;
  ASSERT_EQ(report.bundleSizes.count("ui-textures.pack"), 1u);
  auto bundle =
      engine::AssetBundle::LoadFromMemory(engine::File::ReadAllBytes(report.versionDir + "/ui-textures.pack").value_or(""), &error);
  ASSERT_NE(bundle, nullptr) << error;
  auto texture = bundle->LoadAsset<engine::Texture>("Assets/ResourceData/UI/Textures/Icon.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width, 2);
  EXPECT_EQ(texture->height, 1);
  EXPECT_EQ(texture->bytes.compare(1, 3, "PNG"), 0);

  const char* broken[] = {
      "P6\n1 1\n255\nabc",         // the binary form
      "P3\n2 1\n255\n1 2 3\n",     // fewer values than pixels
      "P3\n1 1\n15\n16 0 0\n",     // a value above the largest
      "P3\n1 1\n255\n1 2 x\n",     // not a number
      "P3\n0 1\n255\n",            // no pixels
  };
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(icon, text));
    EXPECT_FALSE(patchpack::Pack(o, &report, &error));
    EXPECT_NE(error.find(icon), std::string::npos) << error;
  }
}

// The icons of Icons.json are made at pack time, each the PNG of its name in
// its folder's bundle, a colour of its own; a bad list, a bad name or an icon
// that is also a picture of the content stops the pack.
TEST(PatchPackerTest, TheListedIconsAreMadeAsPngsInTheirFoldersBundles) {
  testsupport::TempDir dir;
  const std::string list = dir.File("content/Icons.json");
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(
      list, R"({"UI/Textures/Cards": ["Card_A", "Card_B"], "UI/Textures/Item": ["Item_A"]})"));
  patchpack::Options o;
  o.contentDir = dir.File("content");
  o.outputDir = dir.File("site");
  patchpack::Report report;
  std::string error;
  ASSERT_TRUE(patchpack::Pack(o, &report, &error)) << error;
  auto load = [&](const std::string& name) {
    return engine::AssetBundle::LoadFromMemory(engine::File::ReadAllBytes(report.versionDir + "/" + name).value_or(""), &error);
  };
  auto cards = load("ui-textures-cards.pack");
  ASSERT_NE(cards, nullptr) << error;
  EXPECT_EQ(cards->GetAllAssetNames().size(), 2u);
  auto a = cards->LoadAsset<engine::Texture>("Assets/ResourceData/UI/Textures/Cards/Card_A.png");
  auto b = cards->LoadAsset<engine::Texture>("Assets/ResourceData/UI/Textures/Cards/Card_B.png");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->width, 4);
  EXPECT_NE(a->bytes, b->bytes);
  auto items = load("ui-textures-item.pack");
  ASSERT_NE(items, nullptr) << error;
  EXPECT_TRUE(items->Contains("Assets/ResourceData/UI/Textures/Item/Item_A.png"));

  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(dir.File("content/Resources/UI/Textures/Item/Item_A.ppm"), "P3\n1 1\n255\n1 2 3\n"));
  EXPECT_FALSE(patchpack::Pack(o, &report, &error));
  EXPECT_NE(error.find("repeated icon UI/Textures/Item/Item_A.png"), std::string::npos) << error;
  ASSERT_TRUE(engine::File::Delete(dir.File("content/Resources/UI/Textures/Item/Item_A.ppm")));
  for (const char* bad : {R"({"UI/Textures/Cards": "Card_A"})", R"({"UI/Textures/Cards": ["../Card_A"]})",
                          R"({"UI/Textures/Cards": [""]})", R"({"../UI": ["Card_A"]})", R"({"UI/Textures/Cards": [7]})"}) {
    SCOPED_TRACE(bad);
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(list, bad));
    EXPECT_FALSE(patchpack::Pack(o, &report, &error));
    EXPECT_NE(error.find("Icons.json"), std::string::npos) << error;
  }
}

// Sounds kept as text (a length in seconds) are packed as a silent clip of
// that length at their path; one that does not read stops the pack.
TEST(PatchPackerTest, ASoundKeptAsTextIsPackedAsASilentClipOfItsLength) {
  testsupport::TempDir dir;
  const std::string clip = dir.File("content/Resources/Sound/UI/SO_Test.clip");
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(clip, "# a short click\n0.25\n"));
  patchpack::Options o;
  o.contentDir = dir.File("content");
  o.outputDir = dir.File("site");
  patchpack::Report report;
  std::string error;
  ASSERT_TRUE(patchpack::Pack(o, &report, &error)) << error;
  auto bundle =
      engine::AssetBundle::LoadFromMemory(engine::File::ReadAllBytes(report.versionDir + "/sound-ui.pack").value_or(""), &error);
  ASSERT_NE(bundle, nullptr) << error;
  auto sound = bundle->LoadAsset<engine::AudioClip>("Assets/ResourceData/Sound/UI/SO_Test.wav");
  ASSERT_NE(sound, nullptr);
  EXPECT_FLOAT_EQ(sound->length, 0.25f);
  EXPECT_EQ(sound->channels, 1);

  for (const char* text : {"", "# nothing but a comment\n", "0", "-1", "a while", "0.5 s", "61"}) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(clip, text));
    EXPECT_FALSE(patchpack::Pack(o, &report, &error));
    EXPECT_NE(error.find(clip), std::string::npos) << error;
  }
}

}  // namespace
