#pragma once
// Field readers for object templates and the registration helper.
//
// Include this only in the .cpp files that register component types: it pulls in
// Boost.JSON and Boost.Describe. The value forms a field accepts, by C++ type:
//
//   bool                     true / false
//   integers                 a JSON integer within the type's range
//   float, double            a JSON number
//   std::string              a JSON string
//   enumerations             an integer, or the enumerator's name when the enum is
//                            described (ENGINE_ENUM, BOOST_DESCRIBE_ENUM)
//   Vector2/3/4, Color       an array of 2/3/4 (Color: 3 or 4) numbers
//   Quaternion               an array of 3 Euler angles in degrees, or of x, y, z, w
//   std::vector<T>           an array of T
//   std::optional<T>         null, or a T
//   std::map<std::string,T>  an object of T
//   std::map<E,T> (E an enumeration)  an object of T keyed by the enumerators'
//                            names (described enumerations) or numbers
//   described records        an object whose keys are the record's members
//                            (BOOST_DESCRIBE_STRUCT / _CLASS); unknown keys fail
//   Ref<GameObject>          null, or {"$ref": id} of an object of the template
//   Ref<C> (a component)     null, or {"$ref": id} of a component of class C, or of
//                            an object (its first component of class C)
//   std::shared_ptr<A>       null, or {"$asset": "resource/path"} (A: an asset class)
//   std::shared_ptr<R>       null, or the object of a described record R (a new record)
//   EventDelegate            {"target": {"$ref": id}, "method": "Name"}
//   Rect                     [x, y, width, height]
//   Bounds                   {"center": [x, y, z], "extents": [x, y, z]} (half sizes)
//   AnimationCurve           a list of keys [time, value(, inTangent, outTangent)],
//                            or {"keys": [...], "preWrapMode": m, "postWrapMode": m}
//   std::shared_ptr<AnimationClip>  {"name": n, "length": s(, "wrapMode": m,
//                            "frameRate": f)}
//   std::shared_ptr<Material>  {"$asset": path} of a text asset holding the same
//                            object as JSON (one material per path), or
//                            {"shader": name(, "name", "renderQueue", "keywords",
//                            "floats", "colors", "vectors", "textures")}
//   std::shared_ptr<Shader>  null, or the shader's name ("Hidden/Blur")
//   std::shared_ptr<Mesh>    {"$asset": path} of a text asset holding an OBJ file
//                            (one mesh per path), or {"vertices": [[x, y, z]...],
//                            "triangles": [...] | "subMeshes": [[...]...](, "name",
//                            "normals", "uv", "uv2", "colors")}
//
// The full format is documented in docs/object-templates.md.

#include <boost/describe.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <type_traits>
#include <vector>

#include "engine/Asset.h"
#include "engine/CallArguments.h"
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/EventDelegate.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/TypeName.h"

namespace engine {

template <class T, class = void>
struct FieldReader;  // no reader: a compile error names the type

namespace detail {
// {"$ref": id} → id; false when the value is not of that form.
bool ReadRefId(const boost::json::value& v, int64_t& id);
// {"$asset": "path"} → path.
bool ReadAssetPath(const boost::json::value& v, std::string& path);
bool ReadFloats(const boost::json::value& v, float* out, size_t minCount, size_t maxCount, size_t& count,
                TemplateReadContext& ctx);
std::string Describe(const boost::json::value& v);
// The component of class `wanted` behind an id: the component itself, or the
// first matching component of an object.
// Calls `method` with the leading arguments of `args`, each read as its
// parameter's type (CallArguments.h); false, calling nothing, when they do not
// fit. What the method returns goes to `result` when one is given.
template <class R, class... P, class T, class M, size_t... I>
bool InvokeWithArgs(T& self, M method, [[maybe_unused]] MethodArgs args, std::any* result,
                    std::index_sequence<I...>) {
  if (args.size() < sizeof...(P)) return false;
  std::tuple<std::optional<std::remove_cvref_t<P>>...> values{ArgumentReader<std::remove_cvref_t<P>>::Read(args[I])...};
  if (!(std::get<I>(values).has_value() && ...)) return false;
  if constexpr (std::is_void_v<R>) {
    (self.*method)(std::move(*std::get<I>(values))...);
    if (result) result->reset();
  } else {
    R r = (self.*method)(std::move(*std::get<I>(values))...);
    if (result) *result = std::move(r);
  }
  return true;
}
template <class C>
C* ResolveComponent(int64_t id, TemplateReadContext& ctx) {
  if (Component* c = ctx.ComponentById(id)) return dynamic_cast<C*>(c);
  if (GameObject* go = ctx.ObjectById(id)) return go->GetComponent<C>();
  return nullptr;
}
}  // namespace detail

template <>
struct FieldReader<bool> {
  static bool Read(bool& out, const boost::json::value& v, TemplateReadContext& ctx) {
    if (!v.is_bool()) return ctx.Fail("expected true or false, got " + detail::Describe(v));
    out = v.get_bool();
    return true;
  }
};

template <class T>
struct FieldReader<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static bool Read(T& out, const boost::json::value& v, TemplateReadContext& ctx) {
    if (v.is_int64()) {
      int64_t x = v.get_int64();
      if constexpr (std::is_signed_v<T>) {
        if (x < static_cast<int64_t>(std::numeric_limits<T>::min()) || x > static_cast<int64_t>(std::numeric_limits<T>::max()))
          return ctx.Fail("integer out of range: " + std::to_string(x));
      } else {
        if (x < 0 || static_cast<uint64_t>(x) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
          return ctx.Fail("integer out of range: " + std::to_string(x));
      }
      out = static_cast<T>(x);
      return true;
    }
    if (v.is_uint64()) {
      uint64_t x = v.get_uint64();
      if (x > static_cast<uint64_t>(std::numeric_limits<T>::max())) return ctx.Fail("integer out of range: " + std::to_string(x));
      out = static_cast<T>(x);
      return true;
    }
    return ctx.Fail("expected an integer, got " + detail::Describe(v));
  }
};

template <class T>
struct FieldReader<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static bool Read(T& out, const boost::json::value& v, TemplateReadContext& ctx) {
    if (v.is_double()) out = static_cast<T>(v.get_double());
    else if (v.is_int64()) out = static_cast<T>(v.get_int64());
    else if (v.is_uint64()) out = static_cast<T>(v.get_uint64());
    else return ctx.Fail("expected a number, got " + detail::Describe(v));
    return true;
  }
};

template <>
struct FieldReader<std::string> {
  static bool Read(std::string& out, const boost::json::value& v, TemplateReadContext& ctx) {
    if (!v.is_string()) return ctx.Fail("expected a string, got " + detail::Describe(v));
    out.assign(v.get_string().data(), v.get_string().size());
    return true;
  }
};

template <class E>
struct FieldReader<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool Read(E& out, const boost::json::value& v, TemplateReadContext& ctx) {
    using U = std::underlying_type_t<E>;
    if (v.is_string()) {
      if constexpr (boost::describe::has_describe_enumerators<E>::value) {
        std::string name(v.get_string().data(), v.get_string().size());
        bool found = false;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto D) {
          if (!found && name == D.name) {
            out = D.value;
            found = true;
          }
        });
        if (found) return true;
        return ctx.Fail("unknown enumerator '" + name + "'");
      } else {
        return ctx.Fail("expected an integer for an enumeration");
      }
    }
    U raw{};
    if (!FieldReader<U>::Read(raw, v, ctx)) return false;
    out = static_cast<E>(raw);
    return true;
  }
};

template <>
struct FieldReader<Vector2> {
  static bool Read(Vector2& out, const boost::json::value& v, TemplateReadContext& ctx) {
    float f[2];
    size_t n = 0;
    if (!detail::ReadFloats(v, f, 2, 2, n, ctx)) return false;
    out = Vector2{f[0], f[1]};
    return true;
  }
};
template <>
struct FieldReader<Vector3> {
  static bool Read(Vector3& out, const boost::json::value& v, TemplateReadContext& ctx) {
    float f[3];
    size_t n = 0;
    if (!detail::ReadFloats(v, f, 3, 3, n, ctx)) return false;
    out = Vector3{f[0], f[1], f[2]};
    return true;
  }
};
template <>
struct FieldReader<Vector4> {
  static bool Read(Vector4& out, const boost::json::value& v, TemplateReadContext& ctx) {
    float f[4];
    size_t n = 0;
    if (!detail::ReadFloats(v, f, 4, 4, n, ctx)) return false;
    out = Vector4{f[0], f[1], f[2], f[3]};
    return true;
  }
};
template <>
struct FieldReader<Color> {
  static bool Read(Color& out, const boost::json::value& v, TemplateReadContext& ctx) {
    float f[4] = {0, 0, 0, 1};
    size_t n = 0;
    if (!detail::ReadFloats(v, f, 3, 4, n, ctx)) return false;
    out = Color(f[0], f[1], f[2], n == 4 ? f[3] : 1.0f);
    return true;
  }
};
template <>
struct FieldReader<Quaternion> {
  static bool Read(Quaternion& out, const boost::json::value& v, TemplateReadContext& ctx) {
    float f[4];
    size_t n = 0;
    if (!detail::ReadFloats(v, f, 3, 4, n, ctx)) return false;
    if (n == 3) out = Quaternion::Euler(f[0], f[1], f[2]);
    else out = Quaternion{f[0], f[1], f[2], f[3]}.normalized();
    return true;
  }
};

template <class T>
struct FieldReader<std::vector<T>> {
  static bool Read(std::vector<T>& out, const boost::json::value& v, TemplateReadContext& ctx) {
    if (!v.is_array()) return ctx.Fail("expected a list, got " + detail::Describe(v));
    std::vector<T> items;
    items.reserve(v.get_array().size());
    for (const auto& e : v.get_array()) {
      T item{};
      if (!FieldReader<T>::Read(item, e, ctx)) return false;
      items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
  }
};

template <class T>
struct FieldReader<std::optional<T>> {
  static bool Read(std::optional<T>& out, const boost::json::value& v, TemplateReadContext& ctx) {
    if (v.is_null()) {
      out.reset();
      return true;
    }
    T item{};
    if (!FieldReader<T>::Read(item, v, ctx)) return false;
    out = std::move(item);
    return true;
  }
};

template <class T>
struct FieldReader<std::map<std::string, T>> {
  static bool Read(std::map<std::string, T>& out, const boost::json::value& v, TemplateReadContext& ctx) {
    if (!v.is_object()) return ctx.Fail("expected an object, got " + detail::Describe(v));
    std::map<std::string, T> items;
    for (const auto& kv : v.get_object()) {
      T item{};
      if (!FieldReader<T>::Read(item, kv.value(), ctx)) return false;
      items.emplace(std::string(kv.key()), std::move(item));
    }
    out = std::move(items);
    return true;
  }
};

// A map keyed by an enumeration: an object whose keys are the enumerators'
// names (a described enumeration) or their numbers in decimal.
template <class E, class T>
struct FieldReader<std::map<E, T>, std::enable_if_t<std::is_enum_v<E>>> {
  static bool Read(std::map<E, T>& out, const boost::json::value& v, TemplateReadContext& ctx) {
    if (!v.is_object()) return ctx.Fail("expected an object, got " + detail::Describe(v));
    std::map<E, T> items;
    for (const auto& kv : v.get_object()) {
      const std::string key(kv.key());
      E e{};
      if (!FieldReader<E>::Read(e, ReadKey(key), ctx)) return false;
      T item{};
      if (!FieldReader<T>::Read(item, kv.value(), ctx)) return false;
      items[e] = std::move(item);
    }
    out = std::move(items);
    return true;
  }

 private:
  // A key of digits (with an optional sign) reads as the number, any other as a name.
  static boost::json::value ReadKey(const std::string& key) {
    size_t i = (!key.empty() && (key[0] == '-' || key[0] == '+')) ? 1 : 0;
    bool digits = i < key.size();
    for (size_t j = i; j < key.size(); ++j) digits = digits && key[j] >= '0' && key[j] <= '9';
    if (digits && key.size() < 19) return boost::json::value(std::stoll(key));
    return boost::json::value(key);
  }
};

template <>
struct FieldReader<Ref<GameObject>> {
  static bool Read(Ref<GameObject>& out, const boost::json::value& v, TemplateReadContext& ctx) {
    if (v.is_null()) {
      out.Reset();
      return true;
    }
    int64_t id = 0;
    if (!detail::ReadRefId(v, id)) return ctx.Fail("expected {\"$ref\": id}, got " + detail::Describe(v));
    if (!ctx.HasObjectId(id)) return ctx.Fail("no object with id " + std::to_string(id));
    out.Reset(ctx.ObjectById(id));
    return true;
  }
};

template <class C>
struct FieldReader<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static bool Read(Ref<C>& out, const boost::json::value& v, TemplateReadContext& ctx) {
    if (v.is_null()) {
      out.Reset();
      return true;
    }
    int64_t id = 0;
    if (!detail::ReadRefId(v, id)) return ctx.Fail("expected {\"$ref\": id}, got " + detail::Describe(v));
    if (!ctx.HasObjectId(id) && !ctx.ComponentTypeById(id))
      return ctx.Fail("no object or component with id " + std::to_string(id));
    if (ctx.checking()) return true;
    C* c = detail::ResolveComponent<C>(id, ctx);
    if (!c) return ctx.Fail("id " + std::to_string(id) + " is not a " + ShortTypeName<C>());
    out.Reset(c);
    return true;
  }
};

template <class A>
struct FieldReader<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
  static bool Read(std::shared_ptr<A>& out, const boost::json::value& v, TemplateReadContext& ctx) {
    if (v.is_null()) {
      out.reset();
      return true;
    }
    std::string path;
    if (!detail::ReadAssetPath(v, path)) return ctx.Fail("expected {\"$asset\": path}, got " + detail::Describe(v));
    if (ctx.checking()) return true;
    // A missing asset reads as none (with the loader's own warning), as a
    // broken link does in an editor; the rest of the template still applies.
    out = std::dynamic_pointer_cast<A>(ctx.LoadAsset(path, A::kKind));
    return true;
  }
};

// A described record held by a shared handle (a list of records whose
// elements must keep their addresses while the list changes): null, or the
// record's object, read into a new record.
template <class T>
struct FieldReader<std::shared_ptr<T>,
                   std::enable_if_t<boost::describe::has_describe_members<T>::value && !std::is_base_of_v<Asset, T>>> {
  static bool Read(std::shared_ptr<T>& out, const boost::json::value& v, TemplateReadContext& ctx) {
    if (v.is_null()) {
      out.reset();
      return true;
    }
    auto made = std::make_shared<T>();
    if (!FieldReader<T>::Read(*made, v, ctx)) return false;
    out = std::move(made);
    return true;
  }
};

template <>
struct FieldReader<EventDelegate> {
  static bool Read(EventDelegate& out, const boost::json::value& v, TemplateReadContext& ctx);
};

template <>
struct FieldReader<Rect> {
  static bool Read(Rect& out, const boost::json::value& v, TemplateReadContext& ctx) {
    Vector4 r;
    if (!FieldReader<Vector4>::Read(r, v, ctx)) return false;
    out = Rect{r.x, r.y, r.z, r.w};
    return true;
  }
};

template <>
struct FieldReader<Bounds> {
  static bool Read(Bounds& out, const boost::json::value& v, TemplateReadContext& ctx) {
    if (!v.is_object()) return ctx.Fail("expected {\"center\": [x, y, z], \"extents\": [x, y, z]}");
    const auto& o = v.get_object();
    for (const auto& kv : o)
      if (kv.key() != "center" && kv.key() != "extents") return ctx.Fail("unknown key of a box: " + std::string(kv.key()));
    Vector3 center, extents;
    if (const auto* c = o.if_contains("center"); c && !FieldReader<Vector3>::Read(center, *c, ctx)) return false;
    if (const auto* e = o.if_contains("extents"); e && !FieldReader<Vector3>::Read(extents, *e, ctx)) return false;
    out.center = center;
    out.extents = extents;
    return true;
  }
};

// The engine's 3D values (readers in EngineFieldReaders.cpp).
class AnimationClip;
class AnimationCurve;
class Material;
class Mesh;
class Shader;
template <>
struct FieldReader<std::shared_ptr<Shader>> {
  static bool Read(std::shared_ptr<Shader>& out, const boost::json::value& v, TemplateReadContext& ctx);
};
template <>
struct FieldReader<AnimationCurve> {
  static bool Read(AnimationCurve& out, const boost::json::value& v, TemplateReadContext& ctx);
};
template <>
struct FieldReader<std::shared_ptr<AnimationClip>> {
  static bool Read(std::shared_ptr<AnimationClip>& out, const boost::json::value& v, TemplateReadContext& ctx);
};
template <>
struct FieldReader<std::shared_ptr<Material>> {
  static bool Read(std::shared_ptr<Material>& out, const boost::json::value& v, TemplateReadContext& ctx);
};
template <>
struct FieldReader<std::shared_ptr<Mesh>> {
  static bool Read(std::shared_ptr<Mesh>& out, const boost::json::value& v, TemplateReadContext& ctx);
};

namespace detail {
// One reader per value type, called (never inlined) from the many per-field
// functions of the registrations: the fields of every class share the code of
// their value types, which keeps the program's code small.
template <class M>
[[gnu::noinline]] bool ReadValue(M& out, const boost::json::value& v, TemplateReadContext& ctx) {
  return FieldReader<M>::Read(out, v, ctx);
}
// Whether a value fits a field of type M, read into a scratch value.
template <class M>
bool CheckValue(const boost::json::value& v, TemplateReadContext& ctx) {
  M scratch{};
  return ReadValue<M>(scratch, v, ctx);
}
}  // namespace detail

// Described records (nested values).
template <class T>
struct FieldReader<T, std::enable_if_t<boost::describe::has_describe_members<T>::value && !std::is_enum_v<T>>> {
  static bool Read(T& out, const boost::json::value& v, TemplateReadContext& ctx) {
    if (!v.is_object()) return ctx.Fail("expected an object, got " + detail::Describe(v));
    using Members = boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;
    for (const auto& kv : v.get_object()) {
      bool known = false, ok = true;
      boost::mp11::mp_for_each<Members>([&](auto D) {
        if (known || kv.key() != D.name) return;
        known = true;
        using M = std::remove_cvref_t<decltype(out.*D.pointer)>;
        ok = detail::ReadValue<M>(out.*D.pointer, kv.value(), ctx);
      });
      if (!known) return ctx.Fail("unknown member '" + std::string(kv.key()) + "' of " + ShortTypeName<T>());
      if (!ok) return false;
    }
    return true;
  }
};

// Builder returned by RegisterComponent: adds fields, methods and bases.
template <class T>
class ComponentTypeBuilder {
  // Checks that a value fits a field of type M without touching a component.
  template <class M>
  static auto Checker() {
    return &detail::CheckValue<M>;
  }

 public:
  explicit ComponentTypeBuilder(ComponentType& type) : m_type(type) {}

  // A member of T (or of a base class of T) that a template sets under `name`.
  // The described members are fields already; in the client this is only for a
  // key that cannot be the member's name (docs/cpp-rules.md).
  template <class M, class B>
  ComponentTypeBuilder& Field(std::string name, M B::*member) {
    static_assert(std::is_base_of_v<B, T>, "the member must belong to the type or a base of it");
    FieldInfo f;
    f.name = std::move(name);
    f.read = [member](Component& self, const boost::json::value& v, TemplateReadContext& ctx) {
      B& obj = static_cast<T&>(self);
      M value = obj.*member;
      if (!detail::ReadValue<M>(value, v, ctx)) return false;
      obj.*member = std::move(value);
      return true;
    };
    f.check = Checker<M>();
    m_type.fields.push_back(std::move(f));
    return *this;
  }
  // A field set through a member function (a setter that keeps other state in step).
  template <class B, class V>
  ComponentTypeBuilder& Property(std::string name, void (B::*setter)(V)) {
    static_assert(std::is_base_of_v<B, T>, "Property needs a setter of the class or a base");
    using M = std::remove_cvref_t<V>;
    FieldInfo f;
    f.name = std::move(name);
    f.read = [setter](Component& self, const boost::json::value& v, TemplateReadContext& ctx) {
      M value{};
      if (!detail::ReadValue<M>(value, v, ctx)) return false;
      (static_cast<T&>(self).*setter)(std::move(value));
      return true;
    };
    f.check = Checker<M>();
    m_type.fields.push_back(std::move(f));
    return *this;
  }
  // A method that may be called by name (ComponentRegistry::Call). Its
  // parameters take the leading arguments of the call (see MethodArgs), read
  // as CallArguments.h says; what it returns becomes the call's result.
  template <class B, class R, class... P>
  ComponentTypeBuilder& Method(std::string name, R (B::*method)(P...)) {
    static_assert(std::is_base_of_v<B, T>, "the method must belong to the type or a base of it");
    return AddMethod<B, R, P...>(std::move(name), method);
  }
  template <class B, class R, class... P>
  ComponentTypeBuilder& Method(std::string name, R (B::*method)(P...) const) {
    static_assert(std::is_base_of_v<B, T>, "the method must belong to the type or a base of it");
    return AddMethod<B, R, P...>(std::move(name), method);
  }
  // A field set through the component's own setter, so that what the setter
  // does (a redraw, a callback, a clamp) happens for template values too. The
  // getter's value is the starting point (for records read member by member).
  template <class G, class S, class BG, class BS>
  ComponentTypeBuilder& Property(std::string name, G (BG::*getter)() const, void (BS::*setter)(S)) {
    using V = std::remove_cvref_t<G>;
    static_assert(std::is_same_v<std::remove_cvref_t<S>, V>, "getter and setter must agree on the value type");
    static_assert(std::is_base_of_v<BG, T> && std::is_base_of_v<BS, T>, "getter and setter must belong to the type");
    FieldInfo f;
    f.name = std::move(name);
    f.read = [getter, setter](Component& self, const boost::json::value& v, TemplateReadContext& ctx) {
      T& obj = static_cast<T&>(self);
      V value = (obj.*getter)();
      if (!detail::ReadValue<V>(value, v, ctx)) return false;
      (obj.*setter)(std::move(value));
      return true;
    };
    f.check = &detail::CheckValue<V>;
    m_type.fields.push_back(std::move(f));
    return *this;
  }

  // Fields and methods of a registered base type apply to this type too.
  ComponentTypeBuilder& Base(std::string baseName) {
    m_type.bases.push_back(std::move(baseName));
    return *this;
  }

 private:
  template <class B, class R, class... P, class M>
  ComponentTypeBuilder& AddMethod(std::string name, M method) {
    MethodInfo m;
    m.name = std::move(name);
    m.parameterCount = sizeof...(P);
    m.invoke = [method](Component& self, MethodArgs args, std::any* result) {
      B& obj = static_cast<T&>(self);
      return detail::InvokeWithArgs<R, P...>(obj, method, args, result, std::index_sequence_for<P...>{});
    };
    m_type.methods.push_back(std::move(m));
    return *this;
  }

  // Every member of a described class (BOOST_DESCRIBE_CLASS inside the class),
  // with the members of the described bases it lists: RegisterComponent adds
  // them, under the members' own names.
  void DescribedFields() {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>(
        [&](auto D) { Field(D.name, D.pointer); });
  }
  template <class U>
  friend ComponentTypeBuilder<U> RegisterComponent(std::string name);

  ComponentType& m_type;
};

template <class T>
ComponentTypeBuilder<T> RegisterComponent(std::string name) {
  static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
  ComponentType t;
  t.name = std::move(name);
  t.type = std::type_index(typeid(T));
  t.isBehaviour = std::is_base_of_v<Behaviour, T>;
  t.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
  // Every behaviour takes the messages of the engine's "Behaviour".
  if constexpr (std::is_base_of_v<Behaviour, T> && !std::is_same_v<Behaviour, T>) t.bases.push_back("Behaviour");
  // An abstract class is registered as a base of others only: templates cannot place it.
  if constexpr (!std::is_abstract_v<T>)
    t.create = [] {
      auto made = std::make_unique<T>();
      detail::PrepareComponent(*made);
      return std::unique_ptr<Component>(std::move(made));
    };
  ComponentTypeBuilder<T> builder(ComponentRegistry::Instance().Add(std::move(t)));
  if constexpr (boost::describe::has_describe_members<T>::value) builder.DescribedFields();
  return builder;
}

}  // namespace engine
