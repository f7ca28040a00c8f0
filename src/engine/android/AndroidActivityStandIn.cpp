/*
 * Models the part of the screen that Android code reaches from the activity: activity, then
 * window, then decor view, each holding the next by shared pointer and handing it out through a
 * bridge method. Only the view has changing state: the flag word, a transient mark and a count of
 * sets, read and written under its mutex. Bridge calls replace the flags, swipes alter what shows,
 * and bar visibility is computed from flags and mark on each query.
 */
#include "engine/android/AndroidActivityStandIn.h"

#include "engine/android/AndroidUiThread.h"

namespace engine {

AndroidDecorViewStandIn::AndroidDecorViewStandIn() : JavaObject("android.view.View") {
  DefineMethod("setSystemUiVisibility", [this](const JavaArgs& args) {
    // Exactly one argument of type int32_t passes; an int64_t or bool is refused like a missing
    // method, since the variant is matched by exact type.
    const int32_t* flags = args.size() == 1 ? std::get_if<int32_t>(&args[0]) : nullptr;
    if (!flags) return JavaResult::Throw("java.lang.NoSuchMethodError", "setSystemUiVisibility");
    if (!AndroidUiThread::Get().IsCurrent())
      return JavaResult::Throw("android.view.ViewRootImpl$CalledFromWrongThreadException",
                               "Only the original thread that created a view hierarchy can touch its views.");
    std::lock_guard lock(m_mutex);
    m_flags = *flags;
    // New flags take effect at once, so bars brought back by an earlier swipe do not outlast them.
    m_transient = false;
    ++m_setCount;
    return JavaResult::Return();
  });
  DefineMethod("getSystemUiVisibility", [this](const JavaArgs&) { return JavaResult::Return(systemUiVisibility()); });
}

int32_t AndroidDecorViewStandIn::systemUiVisibility() const {
  std::lock_guard lock(m_mutex);
  return m_flags;
}

int AndroidDecorViewStandIn::setCount() const {
  std::lock_guard lock(m_mutex);
  return m_setCount;
}

bool AndroidDecorViewStandIn::NavigationBarShown() const {
  std::lock_guard lock(m_mutex);
  // With flags 4098 (4096 + 2) this bar is hidden until a swipe sets the transient mark.
  return !(m_flags & kHideNavigation) || m_transient;
}

bool AndroidDecorViewStandIn::StatusBarShown() const {
  std::lock_guard lock(m_mutex);
  return !(m_flags & kFullscreen) || m_transient;
}

void AndroidDecorViewStandIn::Swipe() {
  std::lock_guard lock(m_mutex);
  // With neither bar hidden there is nothing to bring back, and the transient mark must stay
  // clear.
  if (!(m_flags & (kHideNavigation | kFullscreen))) return;
  // Sticky flags survive: 4102 stays 4102 and only the mark changes. Without sticky, 6 becomes 0,
  // and the set count does not move.
  if (m_flags & kImmersiveSticky)
    m_transient = true;
  else
    m_flags &= ~(kHideNavigation | kFullscreen);
}

void AndroidDecorViewStandIn::EndTransientBars() {
  std::lock_guard lock(m_mutex);
  m_transient = false;
}

void AndroidDecorViewStandIn::Reset() {
  std::lock_guard lock(m_mutex);
  m_flags = 0;
  m_setCount = 0;
  m_transient = false;
}

AndroidWindowStandIn::AndroidWindowStandIn()
    : JavaObject("android.view.Window"), m_decorView(std::make_shared<AndroidDecorViewStandIn>()) {
  DefineMethod("getDecorView", [this](const JavaArgs&) { return JavaResult::Return(JavaObjectPtr(m_decorView)); });
}

AndroidActivityStandIn::AndroidActivityStandIn()
    : JavaObject(AndroidJava::kActivityClass), m_window(std::make_shared<AndroidWindowStandIn>()) {
  DefineMethod("getWindow", [this](const JavaArgs&) { return JavaResult::Return(JavaObjectPtr(m_window)); });
  DefineMethod("runOnUiThread", [](const JavaArgs& args) {
    const JavaObjectPtr* runnable = args.size() == 1 ? std::get_if<JavaObjectPtr>(&args[0]) : nullptr;
    if (!runnable || !*runnable) return JavaResult::Throw("java.lang.NullPointerException", "runOnUiThread");
    // The posted work holds its own reference, so the runnable lives until it has run, even if the
    // caller drops it.
    JavaObjectPtr work = *runnable;
    AndroidUiThread::Get().Post([work] { AndroidJava::Check(work->Invoke("run", {})); });
    return JavaResult::Return();
  });
}

std::shared_ptr<AndroidActivityStandIn> AndroidActivityStandIn::Current() {
  JavaResult r = AndroidJava::GetStaticField(AndroidJava::kPlayerClass, "currentActivity");
  // A failed read carries a null value rather than an object, so get_if covers both the exception
  // and a field of another type.
  const JavaObjectPtr* activity = std::get_if<JavaObjectPtr>(&r.value);
  return activity ? std::dynamic_pointer_cast<AndroidActivityStandIn>(*activity) : nullptr;
}

}  // namespace engine
