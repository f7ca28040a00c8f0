/*
 * Reads JSON forms that the field readers share: id references, asset paths, number lists and
 * event bindings. The two small readers only tell whether the form matches and leave the error
 * text to their caller; the others report failures through the context. An event binding has its
 * form checked first, then its id is resolved to a component that has the named method.
 */
#include "engine/TemplateFields.h"

#include <boost/json/serialize.hpp>

namespace engine {
namespace detail {

// The key must stand alone and hold a signed integer: {"$ref": 5, "x": 1} is refused, and so is
// {"$ref": 5.0}, a double. id is written only on success.
bool ReadRefId(const boost::json::value& v, int64_t& id) {
  if (!v.is_object() || v.get_object().size() != 1) return false;
  const auto* r = v.get_object().if_contains("$ref");
  if (!r || !r->is_int64()) return false;
  id = r->get_int64();
  return true;
}

bool ReadAssetPath(const boost::json::value& v, std::string& path) {
  if (!v.is_object() || v.get_object().size() != 1) return false;
  const auto* a = v.get_object().if_contains("$asset");
  if (!a || !a->is_string()) return false;
  path.assign(a->get_string().data(), a->get_string().size());
  return true;
}

// out needs room for maxCount floats. With limits 3 and 4, [1, 0, 0] sets count to 3, which tells
// the caller that the fourth number was absent. A bad element fails after the earlier ones have
// been stored.
bool ReadFloats(const boost::json::value& v, float* out, size_t minCount, size_t maxCount, size_t& count,
                TemplateReadContext& ctx) {
  if (!v.is_array() || v.get_array().size() < minCount || v.get_array().size() > maxCount)
    return ctx.Fail("expected a list of " + std::to_string(minCount) +
                    (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers, got " + Describe(v));
  count = 0;
  for (const auto& e : v.get_array()) {
    if (e.is_double()) out[count] = static_cast<float>(e.get_double());
    else if (e.is_int64()) out[count] = static_cast<float>(e.get_int64());
    else if (e.is_uint64()) out[count] = static_cast<float>(e.get_uint64());
    else return ctx.Fail("expected a number, got " + Describe(e));
    ++count;
  }
  return true;
}

std::string Describe(const boost::json::value& v) {
  std::string text = boost::json::serialize(v);
  // A text of 61 characters keeps its first 57 and gains three dots, 60 in all.
  if (text.size() > 60) text = text.substr(0, 57) + "...";
  return text;
}

}  // namespace detail

bool FieldReader<EventDelegate>::Read(EventDelegate& out, const boost::json::value& v, TemplateReadContext& ctx) {
  if (!v.is_object()) return ctx.Fail("expected {\"target\": {\"$ref\": id}, \"method\": name}, got " + detail::Describe(v));
  const auto& o = v.get_object();
  for (const auto& kv : o)
    if (kv.key() != "target" && kv.key() != "method")
      return ctx.Fail("unknown member '" + std::string(kv.key()) + "' of an event binding");
  const auto* target = o.if_contains("target");
  const auto* method = o.if_contains("method");
  if (!target || !method || !method->is_string()) return ctx.Fail("an event binding needs a target and a method name");
  int64_t id = 0;
  if (!detail::ReadRefId(*target, id)) return ctx.Fail("event binding target must be {\"$ref\": id}");
  std::string name(method->get_string().data(), method->get_string().size());

  // The component the binding calls: the one with the id, or the first
  // registered component of the object with the id that has the method.
  auto hasMethod = [&](const ComponentType* t) { return t && t->FindMethod(name) != nullptr; };
  // Component ids are tried before object ids. The component's type alone shows whether the method
  // exists, so a wrong name fails even in a checking pass, before the instance is asked for.
  if (const ComponentType* t = ctx.ComponentTypeById(id)) {
    if (!hasMethod(t)) return ctx.Fail("no method '" + name + "' registered on " + t->name);
    if (ctx.checking()) return true;
    out.target.Reset(ctx.ComponentById(id));
    out.method = std::move(name);
    return true;
  }
  if (!ctx.HasObjectId(id)) return ctx.Fail("no object or component with id " + std::to_string(id));
  if (ctx.checking()) return true;  // the object's components are checked when it exists
  GameObject* go = ctx.ObjectById(id);
  for (const auto& c : go->components()) {
    if (hasMethod(ComponentRegistry::Instance().FindFor(*c))) {
      out.target.Reset(c.get());
      out.method = std::move(name);
      return true;
    }
  }
  // A checking pass has returned by now, so a binding to an object without such a method passes
  // the check and fails only here.
  return ctx.Fail("object " + std::to_string(id) + " has no component with a method '" + name + "'");
}

}  // namespace engine
