#pragma once
// A window part that shows a picture fetched from a web address on the texture
// widget of its own object: the template's URL when it initialises, or any
// address given to Download. Addresses must be https, or http to a host the
// settings list (GUIImgDownloadSettings); bodies above the size limit and
// downloads over the time-out are given up. Failures change nothing on screen
// and are logged. A new download replaces one still running.
//
// Downloaded pictures are not pooled: the part owns the one it shows and lets
// it go when another replaces it and when the part is destroyed.

#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class Texture;
class TextureWidget;
class WebRequest;
}  // namespace engine

class GUIImgDownloader : public GUIWndBase {
 public:
  engine::Ref<engine::TextureWidget> _img;
  std::string m_strURL;

  const std::string& URL() const { return m_strURL; }
  void SetURL(std::string url) { m_strURL = std::move(url); }

  void Download(const std::string& url);
  // The picture shown, null before the first download succeeded.
  const std::shared_ptr<engine::Texture>& Picture() const { return m_Picture; }
  bool IsDownloading() const { return m_Request != nullptr; }

  void onInitialize() override;
  void onDestory() override;
  void OnDestroy() override;

 private:
  engine::Routine DownloadRoutine(std::string url);
  void Release();

  engine::Coroutine m_Routine;
  std::shared_ptr<engine::WebRequest> m_Request;
  std::shared_ptr<engine::Texture> m_Picture;
};
