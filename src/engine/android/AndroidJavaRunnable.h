#pragma once
// A native function handed to Android code as a java.lang.Runnable: its "run"
// calls the function (on whatever thread the Android side runs it).

#include <functional>
#include <memory>

#include "engine/android/AndroidJava.h"

namespace engine {

class AndroidJavaRunnable : public JavaObject {
 public:
  static constexpr const char* kClassName = "java.lang.Runnable";

  explicit AndroidJavaRunnable(std::function<void()> run) : JavaObject(kClassName), m_run(std::move(run)) {
    DefineMethod("run", [this](const JavaArgs&) {
      if (m_run) m_run();
      return JavaResult::Return();
    });
  }

  static AndroidJavaObject Make(std::function<void()> run) {
    return AndroidJavaObject(std::make_shared<AndroidJavaRunnable>(std::move(run)));
  }

 private:
  std::function<void()> m_run;
};

}  // namespace engine
