/*
 * Feeds generated PNG and JPEG bytes to the decoder and checks size and RGBA pixels, then feeds it
 * damaged or too large input. Refusals must return false, leave the pixel buffer empty and give a
 * reason naming what failed.
 */
#include "engine/ImageDecoder.h"

#include <gtest/gtest.h>

#include "support/TestImages.h"

namespace {

TEST(ImageDecoderTest, PngAndJpegDecodeToTheirSizeAndPixels) {
  engine::DecodedImage png;
  std::string error;
  ASSERT_TRUE(engine::DecodeImage(testsupport::MakePng(3, 2, 9), png, &error)) << error;
  EXPECT_EQ(png.width, 3);
  EXPECT_EQ(png.height, 2);
  ASSERT_EQ(png.rgba.size(), 3u * 2u * 4u);
  // Rows are packed without padding, four bytes a pixel: (1 * 3 + 2) * 4 = 20, so bytes 20 to 23
  // of 24 are the last pixel.
  EXPECT_EQ(png.rgba[(1 * 3 + 2) * 4 + 0], 2);  // pixel (2, 1)
  EXPECT_EQ(png.rgba[(1 * 3 + 2) * 4 + 1], 1);
  EXPECT_EQ(png.rgba[(1 * 3 + 2) * 4 + 2], 9);
  EXPECT_EQ(png.rgba[(1 * 3 + 2) * 4 + 3], 255);

  engine::DecodedImage jpeg;
  ASSERT_TRUE(engine::DecodeImage(testsupport::MakeJpeg(17, 5, 200), jpeg, &error)) << error;
  EXPECT_EQ(jpeg.width, 17);
  EXPECT_EQ(jpeg.height, 5);
  // JPEG is lossy, so the grey level may be off by up to 2, while alpha is filled in as exactly
  // 255.
  EXPECT_NEAR(jpeg.rgba[0], 200, 2);
  EXPECT_EQ(jpeg.rgba[3], 255);
}

TEST(ImageDecoderTest, BrokenAndOversizedPicturesAreRefusedWithAReason) {
  const std::string png = testsupport::MakePng(64, 64);
  const std::string jpeg = testsupport::MakeJpeg(64, 64);
  engine::ImageLimits small;
  // Only the width limit is lowered: 64 exceeds 32, so intact pictures are refused for size alone.
  small.maxWidth = 32;
  struct Case {
    const char* name;
    std::string bytes;
    engine::ImageLimits limits;
    const char* reason;
  } cases[] = {
      {"empty", "", {}, "not a PNG or JPEG"},
      {"text", "hello", {}, "not a PNG or JPEG"},
      {"cut PNG", png.substr(0, png.size() / 2), {}, "PNG:"},
      {"PNG header only", png.substr(0, 8), {}, "PNG:"},
      {"cut JPEG header", jpeg.substr(0, 20), {}, "JPEG:"},
      {"wide PNG", png, small, "too large"},
      {"wide JPEG", jpeg, small, "too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::DecodedImage out;
    std::string error;
    EXPECT_FALSE(engine::DecodeImage(c.bytes, out, &error, c.limits));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_TRUE(out.rgba.empty());
  }
  std::string error;
  EXPECT_EQ(engine::DecodeTexture("nope", "n", &error), nullptr);
}

}  // namespace
