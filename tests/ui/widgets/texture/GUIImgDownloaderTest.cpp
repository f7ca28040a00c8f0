/*
 * Tests a component that downloads a picture over HTTP and puts it on the texture widget of the
 * same object. Each test serves files from a temporary folder through a local server, starts a
 * download and steps the engine until the component reports that it is idle. The results are then
 * read from the widget's texture, the server's request count and the console log.
 */
#include "ui/widgets/texture/GUIImgDownloader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/File.h"
#include "engine/ImageDecoder.h"
#include "engine/widgets/TextureWidget.h"
#include "support/FolderHttpServer.h"
#include "support/StepUntil.h"
#include "support/TestImages.h"
#include "support/UITest.h"
#include "ui/widgets/texture/GUIImgDownloadSettings.h"

namespace {

class GUIImgDownloaderTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(site.File("pic.png"), testsupport::MakePng(40, 30, 7)));
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(site.File("other.jpg"), testsupport::MakeJpeg(16, 8)));
    std::string big = testsupport::MakePng(2, 2);
    // Pads the file to 4 MiB + 17 bytes whatever the PNG's own size, just over the 4 MiB limit
    // that the failure test relies on.
    big.append(4 * 1024 * 1024 + 1 - big.size() + 16, '\0');
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(site.File("big.png"), big));
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(site.File("text.png"), "not a picture"));
    server = std::make_unique<testsupport::FolderHttpServer>(site.path());
    GUIImgDownloadSettings::Get()->allowedHttpHosts = {"127.0.0.1"};
    auto* go = engine::GameObject::Create("Picture");
    img = go->AddComponent<engine::TextureWidget>();
    part = go->AddComponent<GUIImgDownloader>();
  }
  void TearDown() override {
    server.reset();
    UITest::TearDown();
  }
  // True means only that the download ended within the limit, not that it succeeded: a refused or
  // failed one ends too, so callers check the texture or the log afterwards.
  bool Finish() {
    return testsupport::StepUntil(*m_engine, [&] { return !part->IsDownloading(); }, 10.0);
  }

  // Declared before the server, so it is destroyed after it and the served folder outlives its
  // server.
  testsupport::TempDir site;
  std::unique_ptr<testsupport::FolderHttpServer> server;
  engine::TextureWidget* img = nullptr;
  GUIImgDownloader* part = nullptr;
};

TEST_F(GUIImgDownloaderTest, TheTemplateAddressIsFetchedAtInitialisationAndDecodedToItsRealSize) {
  part->SetURL(server->Url("pic.png"));
  Step();  // initialisation starts the download
  ASSERT_TRUE(part->IsDownloading());
  ASSERT_TRUE(Finish());
  ASSERT_NE(img->mainTexture(), nullptr);
  auto picture = std::dynamic_pointer_cast<engine::ReadableTexture>(img->mainTexture());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->name, "pic");
  EXPECT_EQ(picture->width, 40);
  EXPECT_EQ(picture->height, 30);
  // Pixel (5, 3): red 5, green 3, blue 7.
  const size_t at = (3 * 40 + 5) * 4;
  // Four bytes per pixel and 40 pixels per row put pixel (5, 3) at byte 500.
  EXPECT_EQ(picture->pixels[at], 5);
  EXPECT_EQ(picture->pixels[at + 1], 3);
  EXPECT_EQ(picture->pixels[at + 2], 7);
  EXPECT_EQ(server->RequestCount("/pic.png"), 1);
}

TEST_F(GUIImgDownloaderTest, APictureIsReleasedWhenReplacedAndWhenItsPartIsDestroyed) {
  Step();
  part->Download(server->Url("pic.png"));
  ASSERT_TRUE(Finish());
  // A weak pointer, because a shared one would itself keep the texture alive and the expiry check
  // could never pass.
  std::weak_ptr<engine::Texture> first = img->mainTexture();
  ASSERT_FALSE(first.expired());
  part->Download(server->Url("other.jpg"));
  ASSERT_TRUE(Finish());
  EXPECT_TRUE(first.expired());
  ASSERT_NE(img->mainTexture(), nullptr);
  EXPECT_EQ(img->mainTexture()->width, 16);
  std::weak_ptr<engine::Texture> second = img->mainTexture();
  engine::Object::Destroy(part->gameObject());
  Step();
  EXPECT_TRUE(second.expired());
}

TEST_F(GUIImgDownloaderTest, FailuresLeaveThePictureAsItWasAndAreLogged) {
  Step();
  part->Download(server->Url("pic.png"));
  ASSERT_TRUE(Finish());
  // Held as a shared pointer, so the comparisons below cannot match a new texture that reuses a
  // freed address.
  const auto shown = img->mainTexture();
  struct Case {
    std::string url;
    std::string logged;
  } cases[] = {
      {server->Url("big.png"), "big.png failed"},       // over 4 MiB: the body is refused
      {server->Url("missing.png"), "missing.png failed"},
      {server->Url("text.png"), "is not a picture"},
      {"http://example.invalid/a.png", "which the settings do not list"},  // never sent
      {"ftp://127.0.0.1/a.png", "refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Otherwise a message logged by an earlier case could satisfy this one.
    m_console->Clear();
    part->Download(c.url);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(img->mainTexture(), shown);
    EXPECT_TRUE(m_console->Contains(c.logged));
  }
}

TEST_F(GUIImgDownloaderTest, ADownloadThatTakesLongerThanTheTimeOutIsGivenUp) {
  Step();
  GUIImgDownloadSettings::Get()->timeoutSeconds = 0.3f;
  server->SetDelayMilliseconds(1500);
  const auto start = std::chrono::steady_clock::now();
  part->Download(server->Url("pic.png"));
  ASSERT_TRUE(Finish());
  // The reply is held back for 1500 ms, so ending before 1400 ms shows that the 0.3 second limit
  // stopped the wait.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1400));
  EXPECT_EQ(img->mainTexture(), nullptr);
  EXPECT_TRUE(m_console->Contains("pic.png timed out"));
}

}  // namespace
