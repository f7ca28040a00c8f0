#include "engine/android/StaticPluginStandIn.h"

#include <charconv>


namespace engine {

bool StaticPluginConfig::Set(std::string_view key, std::string_view value, std::string& error) {
  if (key == "failing") {
    if (value.empty()) {
      error = "plugin setting failing needs a method name";
      return false;
    }
    failing.insert(std::string(value));
    return true;
  }
  error = "unknown plugin setting " + std::string(key);
  return false;
}

namespace {

template <class F>
std::string Shortest(F f) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::string ValueText(const JavaValue& v) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int32_t i) const { return std::to_string(i); }
    std::string operator()(int64_t i) const { return std::to_string(i); }
    std::string operator()(float f) const { return Shortest(f); }
    std::string operator()(double d) const { return Shortest(d); }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const JavaObjectPtr& o) const { return o ? o->className() : "null"; }
  };
  return std::visit(Visitor{}, v);
}

}  // namespace

std::string StaticPluginStandIn::Call::ToString() const {
  std::string s = method + "(";
  for (size_t i = 0; i < args.size(); ++i) s += (i ? ", " : "") + ValueText(args[i]);
  return s + ")";
}

std::shared_ptr<StaticPluginStandIn> StaticPluginStandIn::Register(const std::string& className,
                                                                   const std::vector<std::string>& methods,
                                                                   StaticPluginConfig config) {
  AndroidJava::UnregisterClass(className);
  auto plugin = std::make_shared<StaticPluginStandIn>(className, std::move(config));
  std::weak_ptr<StaticPluginStandIn> weak = plugin;
  for (const std::string& method : methods)
    AndroidJava::RegisterStaticMethod(className, method, [weak, className, method](const JavaArgs& args) {
      auto self = weak.lock();
      if (!self) return JavaResult::Throw("java.lang.NoClassDefFoundError", className);
      self->m_calls.push_back({method, args});
      if (self->m_config.failing.count(method))
        return JavaResult::Throw("java.lang.RuntimeException", className + "." + method + " failed");
      return JavaResult::Return();
    });
  return plugin;
}

void StaticPluginStandIn::Unregister(const std::string& className) { AndroidJava::UnregisterClass(className); }

std::vector<std::string> StaticPluginStandIn::CallTexts(std::string_view method) const {
  std::vector<std::string> out;
  for (const Call& c : m_calls)
    if (method.empty() || c.method == method) out.push_back(c.ToString());
  return out;
}

}  // namespace engine
