/*
 * Builds the runtime descriptors through which type-erased code reads and writes C++ values by
 * void pointer. TypeHolder<T>::Get creates the descriptor for T on first use; MakeType picks its
 * class at compile time from the traits and concepts above it. Optional, list, map and record
 * descriptors call Get for their parts while being constructed, so asking for one record builds
 * the tree of types below it first. Records add the byte offset of each described public member,
 * measured on a temporary instance. The integer helpers serve map keys, which travel as text.
 */
#pragma once
// The templates that build a protojson::Type per C++ type. Include only in the
// .cpp files that instantiate records with PROTO_JSON_RECORD (see ProtoJson.h).

#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/TypeName.h"
#include "core/codec/ProtoJson.h"

namespace protojson {

namespace detail {

std::string_view FormatSigned(char (&buf)[24], int64_t v);
std::string_view FormatUnsigned(char (&buf)[24], uint64_t v);
bool ParseSigned(std::string_view text, int64_t& v);
bool ParseUnsigned(std::string_view text, uint64_t& v);
// Marks the members named in `list` ("A, B") as plain fields; a name that is
// not a member of the record stops the program (a mistake in the declaration).
void MarkPlainFields(std::vector<Member>& own, std::string_view list, const std::string& recordName);

template <class I>
std::string_view FormatInteger(char (&buf)[24], I v) {
  // Widening keeps the work in two non-template functions. The split by sign matters: a uint64_t
  // above the int64_t maximum would print as negative if it took the signed path. 24 characters
  // are enough, since the longest 64-bit text is 20.
  if constexpr (std::is_signed_v<I>) return FormatSigned(buf, static_cast<int64_t>(v));
  else return FormatUnsigned(buf, static_cast<uint64_t>(v));
}

// A whole decimal integer within the range of I.
template <class I>
bool ParseInteger(std::string_view text, I& out) {
  if constexpr (std::is_signed_v<I>) {
    int64_t v;
    // The range is tested on the wide value before narrowing: "300" for an int8_t parses to 300,
    // exceeds 127 and fails with `out` untouched, where a bare cast would have given 44.
    if (!ParseSigned(text, v) || v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) return false;
    out = static_cast<I>(v);
  } else {
    uint64_t v;
    if (!ParseUnsigned(text, v) || v > std::numeric_limits<I>::max()) return false;
    out = static_cast<I>(v);
  }
  return true;
}

// Text of an integer or enumeration key.
template <class K>
std::string_view KeyText(char (&buf)[24], const K& key) {
  // An enumeration key is written as its number, not its name, which is the form KeyFromText reads
  // back.
  if constexpr (std::is_enum_v<K>) {
    return FormatInteger(buf, static_cast<std::underlying_type_t<K>>(key));
  } else {
    return FormatInteger(buf, key);
  }
}

template <class K>
bool KeyFromText(std::string_view text, K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    key.assign(text);
    return true;
  } else if constexpr (std::is_enum_v<K>) {
    // The number has to fit the underlying type, but it is not compared with the declared
    // enumerators, so a value without a name is accepted as a key.
    std::underlying_type_t<K> v{};
    if (!ParseInteger(text, v)) return false;
    key = static_cast<K>(v);
    return true;
  } else {
    return ParseInteger(text, key);
  }
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
// A deque counts as a list too; it is the container MakeType demands for booleans, because a
// vector<bool> cannot give the element addresses that At and Append return.
template <class T, class A>
struct IsVector<std::deque<T, A>> : std::true_type {};

// Tests by shape rather than by name, so a custom map with these operations qualifies beside the
// standard ones. A set fails for want of mapped_type.
template <class T>
concept MapLike = requires(T& m, const typename T::key_type& k) {
  typename T::mapped_type;
  m.try_emplace(k);
  m.clear();
  m.begin()->first;
  m.begin()->second;
};

// Types that travel as one raw integer (the object and card ids): they name it
// `using ProtoRawInteger = ...;` and hold nothing else.
template <class T>
concept RawInteger = requires { typename T::ProtoRawInteger; } && std::is_trivially_copyable_v<T> &&
                     (sizeof(T) == sizeof(typename T::ProtoRawInteger));

template <class I>
constexpr Kind IntKindOf() {
  // The kind follows from size and sign alone, so distinct C++ types of equal width, such as long
  // and long long where both have 8 bytes, share one kind. bool is refused because it would pass
  // as an 8-bit integer.
  static_assert(std::is_integral_v<I> && !std::is_same_v<I, bool>);
  if constexpr (sizeof(I) == 1) return std::is_signed_v<I> ? Kind::I8 : Kind::U8;
  else if constexpr (sizeof(I) == 2) return std::is_signed_v<I> ? Kind::I16 : Kind::U16;
  else if constexpr (sizeof(I) == 4) return std::is_signed_v<I> ? Kind::I32 : Kind::U32;
  else return std::is_signed_v<I> ? Kind::I64 : Kind::U64;
}

// The protocol's name of a scalar kind ("int", "ulong", "string" ...).
std::string ScalarName(Kind kind);

// A scalar needs no accessors: code that holds the descriptor switches on the kind and reads the
// slot directly. The two kinds differ just for enumerations, where `kind` is Enum and `intKind`
// tells the width and sign of the stored number.
template <class T>
class ScalarType final : public Type {
 public:
  ScalarType(Kind kind, Kind intKind)
      : Type(kind, intKind, kind == Kind::Enum ? engine::ShortTypeName<T>() : ScalarName(kind)) {}
  void Reset(void* obj) const override { *static_cast<T*>(obj) = T(); }
};

template <class T>
class OptionalTypeImpl final : public OptionalType {
 public:
  using V = typename T::value_type;
  // The inner descriptor is complete before this one, so it is also destroyed later at exit and
  // the reference kept here stays valid.
  OptionalTypeImpl() : OptionalType("optional " + TypeHolder<V>::Get().name(), TypeHolder<V>::Get()) {}
  void Reset(void* obj) const override { static_cast<T*>(obj)->reset(); }
  const void* Get(const void* obj) const override {
    const T& o = *static_cast<const T*>(obj);
    return o.has_value() ? &*o : nullptr;
  }
  void* Emplace(void* obj) const override {
    T& o = *static_cast<T*>(obj);
    // An existing value is kept, not replaced, so a caller that fills some of its fields leaves
    // the others as they were.
    if (!o.has_value()) o.emplace();
    return &*o;
  }
};

template <class T>
class ListTypeImpl final : public ListType {
 public:
  using V = typename T::value_type;
  ListTypeImpl() : ListType("list of " + TypeHolder<V>::Get().name(), TypeHolder<V>::Get()) {}
  void Reset(void* obj) const override { static_cast<T*>(obj)->clear(); }
  size_t Size(const void* obj) const override { return static_cast<const T*>(obj)->size(); }
  // No bounds check: `i` must be below Size.
  const void* At(const void* obj, size_t i) const override { return &(*static_cast<const T*>(obj))[i]; }
  // Adds a default element and returns its address for the caller to fill. With a vector the next
  // Append may reallocate, so finish one element before adding another.
  void* Append(void* obj) const override { return &static_cast<T*>(obj)->emplace_back(); }
};

template <class T>
class MapTypeImpl final : public MapType {
 public:
  using K = typename T::key_type;
  using V = typename T::mapped_type;
  MapTypeImpl() : MapType("map of " + TypeHolder<K>::Get().name() + " to " + TypeHolder<V>::Get().name(),
                  TypeHolder<K>::Get(), TypeHolder<V>::Get()) {}
  void Reset(void* obj) const override { static_cast<T*>(obj)->clear(); }
  void ForEach(const void* obj, Visitor visit, void* ctx) const override {
    // One buffer serves the whole loop: the text of a numeric key is overwritten by the next
    // entry, so a visitor that keeps it must copy it.
    char buf[24];
    for (const auto& [k, v] : *static_cast<const T*>(obj)) {
      if constexpr (std::is_same_v<K, std::string>) {
        visit(ctx, k, &v);
      } else {
        visit(ctx, KeyText(buf, k), &v);
      }
    }
  }
  // A key already present yields its existing value, so a repeated key writes into the same slot
  // instead of adding an entry. Null means the text is no valid key for K, and the map is then
  // unchanged.
  void* Slot(void* obj, std::string_view keyText) const override {
    if constexpr (std::is_same_v<K, std::string> && requires(T& m, std::string_view k) { m.try_emplace(k); }) {
      // A map that looks text keys up as they are (the property bags): no key is
      // made unless it is new.
      return &static_cast<T*>(obj)->try_emplace(keyText).first->second;
    }
    K key{};
    if (!KeyFromText(keyText, key)) return nullptr;
    return &static_cast<T*>(obj)->try_emplace(std::move(key)).first->second;
  }
};

// The plain fields a record names with PROTO_PLAIN_FIELDS, as "A, B".
template <class T>
std::string_view PlainFieldList() {
  // The T** argument carries the type for overload lookup. A plain T* would convert to a pointer
  // to a base, letting a derived record pick up its base's list; a T** does not convert that way.
  if constexpr (requires { proto_plain_fields(static_cast<T**>(nullptr)); }) {
    return proto_plain_fields(static_cast<T**>(nullptr));
  } else {
    return {};
  }
}

template <class T>
class RecordTypeImpl final : public RecordType {
 public:
  RecordTypeImpl() : RecordType(engine::ShortTypeName<T>()) {
    static_assert(std::is_default_constructible_v<T>, "a record needs a constructor without arguments");
    // Serves as a ruler: addresses inside it minus its start give the offsets, which hold for
    // every T. It is gone when the constructor ends, so nothing may keep a pointer into it.
    T probe{};
    const char* base = reinterpret_cast<const char*>(&probe);
    std::vector<std::pair<const RecordType*, uint32_t>> bases;
    // The cast to Base shifts the pointer where needed, so with two non-empty bases the second
    // gets a non-zero offset. Inherited members are not listed below; they come through these base
    // descriptors.
    boost::mp11::mp_for_each<boost::describe::describe_bases<T, boost::describe::mod_public>>([&](auto B) {
      using Base = typename decltype(B)::type;
      const auto* at = reinterpret_cast<const char*>(static_cast<const Base*>(&probe));
      bases.emplace_back(&RecordTypeOf<Base>(), static_cast<uint32_t>(at - base));
    });
    std::vector<Member> own;
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>([&](auto D) {
      using M = std::remove_cvref_t<decltype(probe.*D.pointer)>;
      const auto* at = reinterpret_cast<const char*>(&(probe.*D.pointer));
      own.push_back(Member{D.name, &TypeHolder<M>::Get(), static_cast<uint32_t>(at - base), false, {}});
    });
    // Has to run before Finish, which takes the member vector over by move.
    MarkPlainFields(own, PlainFieldList<T>(), name());
    Finish(std::move(own), bases);
  }
  void Reset(void* obj) const override { *static_cast<T*>(obj) = T(); }
};

// The order of the tests carries meaning: bool comes before the integers because it is integral
// itself, and the described record comes last, so a type matching an earlier shape never needs a
// description.
template <class T>
std::unique_ptr<Type> MakeType() {
  if constexpr (std::is_same_v<T, bool>) {
    return std::make_unique<ScalarType<T>>(Kind::Bool, Kind::Bool);
  } else if constexpr (std::is_integral_v<T>) {
    static_assert(!std::is_same_v<T, char>, "char has no wire form; use int8_t or std::string");
    return std::make_unique<ScalarType<T>>(IntKindOf<T>(), IntKindOf<T>());
  } else if constexpr (std::is_same_v<T, float>) {
    return std::make_unique<ScalarType<T>>(Kind::F32, Kind::F32);
  } else if constexpr (std::is_same_v<T, double>) {
    return std::make_unique<ScalarType<T>>(Kind::F64, Kind::F64);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return std::make_unique<ScalarType<T>>(Kind::String, Kind::String);
  } else if constexpr (std::is_enum_v<T>) {
    return std::make_unique<ScalarType<T>>(Kind::Enum, IntKindOf<std::underlying_type_t<T>>());
  } else if constexpr (std::is_same_v<T, GDateTime>) {
    return std::make_unique<ScalarType<T>>(Kind::DateTime, Kind::DateTime);
  } else if constexpr (std::is_same_v<T, GBagValue>) {
    return std::make_unique<ScalarType<T>>(Kind::Any, Kind::Any);
  } else if constexpr (RawInteger<T>) {
    // An id wrapper is described as the plain integer it holds, so code that goes by kind cannot
    // tell the two apart.
    constexpr Kind k = IntKindOf<typename T::ProtoRawInteger>();
    return std::make_unique<ScalarType<T>>(k, k);
  } else if constexpr (IsOptional<T>::value) {
    return std::make_unique<OptionalTypeImpl<T>>();
  } else if constexpr (IsVector<T>::value) {
    static_assert(!std::is_same_v<T, std::vector<bool>>, "std::vector<bool> holds no addressable elements; a list of booleans is "
                  "std::deque<bool>");
    return std::make_unique<ListTypeImpl<T>>();
  } else if constexpr (MapLike<T>) {
    return std::make_unique<MapTypeImpl<T>>();
  } else {
    static_assert(boost::describe::has_describe_members<T>::value,
                  "a record member must be a protocol type or a described record (BOOST_DESCRIBE_STRUCT)");
    return std::make_unique<RecordTypeImpl<T>>();
  }
}

}  // namespace detail

template <class T>
const Type& TypeHolder<T>::Get() {
  // A function-local static is built once, even with several threads, and keeps its address until
  // exit, so descriptors can refer to one another. A type must not contain itself, even through a
  // list: its constructor would re-enter this initialisation, which is undefined.
  static const std::unique_ptr<Type> type = detail::MakeType<T>();
  return *type;
}

}  // namespace protojson
