#pragma once
// The content of a loading window, as the loading-page manager drives it:
// open (calling back once open), progress, close (calling back once closed).

#include <functional>

class IUILoadingPage {
 public:
  virtual ~IUILoadingPage() = default;
  virtual void PreLoad(std::function<void()> onStartFinished) = 0;
  virtual void UpdateProgressBar(float value) = 0;
  virtual void PreClose(std::function<void()> onEndFinished) = 0;
};
