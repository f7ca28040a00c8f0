/*
 * Registers a Java class whose constructor throws and whose static "instance" hands out one shared
 * object, which keeps the context it is given and answers with the configured text. The registered
 * function holds that object weakly, so somebody must keep the pointer returned by Register for
 * "instance" to give it out.
 */
#include "engine/android/NavigationButtonsPluginStandIn.h"

namespace engine {

std::shared_ptr<NavigationButtonsPluginStandIn> NavigationButtonsPluginStandIn::Register(const std::string& className,
                                                                                         std::string buttonsType) {
  auto plugin = std::make_shared<NavigationButtonsPluginStandIn>(className, std::move(buttonsType));
  // Has to come before the registrations below, which it would otherwise remove again.
  AndroidJava::UnregisterClass(className);
  AndroidJava::RegisterClass(className, [](const JavaArgs&) {
    return JavaResult::Throw("java.lang.IllegalAccessException", "the plugin is made by its instance()");
  });
  std::weak_ptr<NavigationButtonsPluginStandIn> weak = plugin;
  AndroidJava::RegisterStaticMethod(className, "instance", [weak](const JavaArgs&) {
    std::shared_ptr<NavigationButtonsPluginStandIn> self = weak.lock();
    // Once the object is gone the call still succeeds, but without a value.
    if (!self) return JavaResult::Return();
    ++self->m_instanceCalls;
    return JavaResult::Return(JavaObjectPtr(self));
  });
  return plugin;
}

void NavigationButtonsPluginStandIn::Unregister(const std::string& className) { AndroidJava::UnregisterClass(className); }

NavigationButtonsPluginStandIn::NavigationButtonsPluginStandIn(std::string className, std::string buttonsType)
    : JavaObject(std::move(className)), m_buttonsType(std::move(buttonsType)) {
  DefineMethod("setContext", [this](const JavaArgs& args) {
    // Takes exactly one argument holding an object reference; for anything else it throws and the
    // earlier context stays.
    const JavaObjectPtr* context = args.size() == 1 ? std::get_if<JavaObjectPtr>(&args[0]) : nullptr;
    if (!context) return JavaResult::Throw("java.lang.NoSuchMethodError", "setContext");
    m_context = *context;
    return JavaResult::Return();
  });
  DefineMethod("GetButtonsType", [this](const JavaArgs&) { return JavaResult::Return(m_buttonsType); });
}

}  // namespace engine
