/*
 * Reaches an Android plugin class through the Java bridge. Start stores the plugin's instance and
 * gives it the current activity. GetButtonsT fetches the instance anew instead of using the stored
 * one.
 */
#include "ui/lobby/AccessButtonsType.h"

#include "engine/Application.h"

namespace {
bool OnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }
}  // namespace

// Gives a changeable reference, so another class name must be set before Start reads it.
std::string& AccessButtonsType::PluginClassName() {
  static std::string name = "com.device.navigation.ButtonsType";
  return name;
}

void AccessButtonsType::Start() {
  // A stored instance marks the registration as done; while it is null, another call tries again.
  if (!OnAndroid() || !testobj.IsNull()) return;
  engine::AndroidJavaClass player(engine::AndroidJava::kPlayerClass);
  playerActivityContext =
      player.GetStatic<engine::AndroidJavaObject>("currentActivity").value_or(engine::AndroidJavaObject());
  engine::AndroidJavaClass plugin(PluginClassName());
  testobj = plugin.CallStatic<engine::AndroidJavaObject>("instance").value_or(engine::AndroidJavaObject());
  if (!testobj.IsNull()) testobj.Call("setContext", {playerActivityContext});
}

std::optional<std::string> AccessButtonsType::GetButtonsT() const {
  if (!OnAndroid()) return std::nullopt;
  engine::AndroidJavaClass plugin(PluginClassName());
  std::optional<engine::AndroidJavaObject> instance = plugin.CallStatic<engine::AndroidJavaObject>("instance");
  if (!instance || instance->IsNull()) return std::nullopt;
  return instance->Call<std::string>("GetButtonsType");
}
