/*
 * Walks from the activity to its window and decor view, then sets the full-screen flags there.
 * Each step needs the one before, and a null activity or window ends the walk without a post. The
 * work is posted because Android lets only the thread that owns a view hierarchy change it. The
 * references are static, so they outlast a single instance of the component.
 */
#include "ui/lobby/GDisableSystemUI.h"

#include "engine/Application.h"
#include "engine/android/AndroidJavaRunnable.h"

engine::AndroidJavaObject GDisableSystemUI::activityInstance;
engine::AndroidJavaObject GDisableSystemUI::windowInstance;
engine::AndroidJavaObject GDisableSystemUI::viewInstance;

void GDisableSystemUI::OnCreateInstance() {
  GSingletoneByComponent<GDisableSystemUI>::OnCreateInstance();
  // On the first creation the view is still null, so nothing is posted until DisableNavUI has run.
  if (!viewInstance.IsNull()) PostRun();
}

void GDisableSystemUI::DisableNavUI() {
  if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
  engine::AndroidJavaClass player(engine::AndroidJava::kPlayerClass);
  activityInstance = player.GetStatic<engine::AndroidJavaObject>("currentActivity").value_or(engine::AndroidJavaObject());
  if (activityInstance.IsNull()) return;
  windowInstance = activityInstance.Call<engine::AndroidJavaObject>("getWindow").value_or(engine::AndroidJavaObject());
  if (windowInstance.IsNull()) return;
  viewInstance = windowInstance.Call<engine::AndroidJavaObject>("getDecorView").value_or(engine::AndroidJavaObject());
  PostRun();
}

void GDisableSystemUI::Run() { Apply(viewInstance); }

void GDisableSystemUI::PostRun() {
  if (activityInstance.IsNull()) return;
  // The interface thread works on the view known at the post, never on the
  // shared reference the main thread may set again.
  engine::AndroidJavaObject view = viewInstance;
  activityInstance.Call("runOnUiThread", {engine::AndroidJavaRunnable::Make([view] { Apply(view); })});
}

void GDisableSystemUI::Apply(const engine::AndroidJavaObject& view) {
  if (view.IsNull()) return;
  view.Call("setSystemUiVisibility", {kImmersiveFlags});
}
