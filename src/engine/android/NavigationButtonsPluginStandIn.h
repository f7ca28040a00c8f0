#pragma once
// Stand-in for a device plugin that reports the kind of navigation buttons the
// phone has. The class is reached through its static "instance" (one object);
// the object takes the activity with "setContext" and answers
// "GetButtonsType" with the configured text (what a device reports, such as
// "soft" or "hard"). Main thread only, like the bridge's callers.

#include <memory>
#include <string>

#include "engine/android/AndroidJava.h"

namespace engine {

class NavigationButtonsPluginStandIn : public JavaObject {
 public:
  // Registers the class; replaces an earlier registration.
  static std::shared_ptr<NavigationButtonsPluginStandIn> Register(const std::string& className,
                                                                   std::string buttonsType);
  static void Unregister(const std::string& className);

  NavigationButtonsPluginStandIn(std::string className, std::string buttonsType);

  // The object last given as context (none before "setContext").
  const JavaObjectPtr& context() const { return m_context; }
  int instanceCalls() const { return m_instanceCalls; }

 private:
  std::string m_buttonsType;
  JavaObjectPtr m_context;
  int m_instanceCalls = 0;
};

}  // namespace engine
