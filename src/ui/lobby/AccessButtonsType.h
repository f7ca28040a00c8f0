#pragma once
// Registers the current activity with the device's navigation-buttons plugin
// when the component starts (once, on Android only), and asks the plugin for
// the kind of navigation buttons the device has. The plugin's Android class is
// a setting of the integration (`PluginClassName`).

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/android/AndroidJava.h"

class AccessButtonsType : public engine::Behaviour {
 public:
  static std::string& PluginClassName();

  void Start() override;
  // The plugin's answer to "GetButtonsType"; none off Android or on a failure.
  std::optional<std::string> GetButtonsT() const;

  engine::AndroidJavaObject testobj;
  engine::AndroidJavaObject playerActivityContext;
};
