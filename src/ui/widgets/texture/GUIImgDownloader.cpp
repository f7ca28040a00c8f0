/*
 * Fetches a picture in a coroutine and puts it on the texture widget of the same object. Download
 * checks the address, cancels a request still running and starts DownloadRoutine, which waits for
 * the answer or the deadline, then decodes and shows the result. m_Request is set only while a
 * request is in flight and is the handle for cancelling it; m_Picture remembers what this part
 * showed, so that Release can withdraw just that.
 */
#include "ui/widgets/texture/GUIImgDownloader.h"

#include <functional>

#include "core/GLog.h"
#include "engine/ImageDecoder.h"
#include "engine/Time.h"
#include "engine/WebRequest.h"
#include "engine/widgets/TextureWidget.h"
#include "ui/widgets/texture/GUIImgDownloadSettings.h"

namespace {
// The last part of the address's path without its extension ("pic" of ".../pic.png?x").
std::string PictureName(const std::string& url) {
  // The query goes first, since it may hold slashes and dots of its own: "a/pic.png?u=b/c.d" must
  // give "pic", not "c".
  std::string path = url.substr(0, url.find_first_of("?#"));
  path = path.substr(path.find_last_of('/') + 1);
  return path.substr(0, path.find_last_of('.'));
}
}  // namespace

void GUIImgDownloader::onInitialize() {
  GUIWndBase::onInitialize();
  _img.Reset(GetComponent<engine::TextureWidget>());
  if (!m_strURL.empty()) Download(m_strURL);
}

void GUIImgDownloader::Download(const std::string& url) {
  std::string why;
  // Checked before the cancelling below, so a refused address leaves a running download and the
  // shown picture as they are.
  if (!GUIImgDownloadSettings::Get()->IsAllowed(url, &why)) {
    GLog::LogWarning("GUIImgDownloader: {0} refused: {1}", url, why);
    return;
  }
  if (m_Request) {
    m_Request->Dispose();
    m_Request->Abort();
    m_Request.reset();
    StopCoroutine(m_Routine);
  }
  if (!gameObject()->activeInHierarchy()) {
    GLog::LogWarning("GUIImgDownloader: {0} not fetched: the part is inactive", url);
    return;
  }
  m_Routine = StartCoroutine(DownloadRoutine(url));
}

// Takes the address by value: the coroutine outlives the call that started it, and the caller's
// string may be gone by then.
engine::Routine GUIImgDownloader::DownloadRoutine(std::string url) {
  const GUIImgDownloadSettings* settings = GUIImgDownloadSettings::Get();
  engine::HttpRequest request;
  request.url = url;
  request.connectTimeoutSeconds = settings->timeoutSeconds;
  request.readTimeoutSeconds = settings->timeoutSeconds;
  request.maxBodyBytes = settings->maxBytes;
  std::shared_ptr<engine::WebRequest> web = engine::WebRequest::Send(request);
  m_Request = web;
  // Connecting and reading may each use the full time-out, so with 10 seconds they could take 20
  // together; this deadline bounds the whole.
  const double deadline = engine::Time::realtimeSinceStartupAsDouble() + settings->timeoutSeconds;
  // In a local: the compiler may destroy owning temporaries of the operand twice.
  std::function<bool()> finished = [web, deadline] {
    return web->IsDone() || engine::Time::realtimeSinceStartupAsDouble() > deadline;
  };
  co_await engine::WaitUntil(finished);
  // Cleared before the outcome is examined, so IsDownloading turns false on each exit below; `web`
  // keeps the request alive until then.
  m_Request.reset();
  if (!web->IsDone()) {
    web->Dispose();
    web->Abort();
    GLog::LogWarning("GUIImgDownloader: {0} timed out", url);
    co_return;
  }
  if (!web->succeeded()) {
    GLog::LogWarning("GUIImgDownloader: {0} failed: {1}", url, web->error());
    co_return;
  }
  std::string error;
  std::shared_ptr<engine::Texture> picture =
      engine::DecodeTexture(web->response().body, PictureName(url), &error);
  if (!picture) {
    GLog::LogWarning("GUIImgDownloader: {0} is not a picture: {1}", url, error);
    co_return;
  }
  if (engine::TextureWidget* img = _img.Get()) img->SetMainTexture(picture);
  m_Picture = std::move(picture);
}

// Reached from both destruction hooks; a repeated call finds both pointers null and does nothing.
void GUIImgDownloader::Release() {
  if (m_Request) {
    m_Request->Dispose();
    m_Request->Abort();
    m_Request.reset();
  }
  // Only this part's own picture is taken off; a texture set by someone else meanwhile stays.
  if (engine::TextureWidget* img = _img.Get(); img && m_Picture && img->mainTexture() == m_Picture)
    img->SetMainTexture(nullptr);
  m_Picture.reset();
}

void GUIImgDownloader::onDestory() {
  Release();
  GUIWndBase::onDestory();
}

void GUIImgDownloader::OnDestroy() { Release(); }
