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

}  // namespace
