#pragma once
// The JSON codec of message bodies: one writer and one reader for every record.
//
// Declaring a record (in its header; only this header and Boost.Describe's
// light class.hpp are needed):
//
//   struct NDMoveStop {
//     uint64_t ObjectId = 0;
//     GPosition Pos;
//   };
//   BOOST_DESCRIBE_STRUCT(NDMoveStop, (), (ObjectId, Pos))
//
//   struct NDCardDeckUpdate : GCardDeck { ... };                 // a record that extends another
//   BOOST_DESCRIBE_STRUCT(NDCardDeckUpdate, (GCardDeck), (...))  // lists only its own members
//
//   PROTO_PLAIN_FIELDS(GGuildData, Members, Spells)  // members that are plain fields, not properties
//
// List the members in declaration order. A record whose members are all
// properties (or all plain fields) needs no PROTO_PLAIN_FIELDS; in a mixed one
// the plain fields are written first. Member order on the wire: own plain
// fields, inherited plain fields, own properties, inherited properties.
//
// Instantiating it (in one .cpp of the record's folder, once per record; this
// is where the per-record templates expand):
//
//   #include "core/codec/ProtoJsonImpl.h"
//   PROTO_JSON_RECORD(NDMoveStop)
//
// Writing and reading:
//
//   std::string body = protojson::Write(rec);         // compact message body
//   std::string web  = protojson::WriteWebLogin(rec); // indented, null members left out
//   NDMoveStop out;
//   std::string error;
//   switch (protojson::Read(body, out, &error)) {     // Record, NoRecord ("" or null), Error
//     ...
//   }
//   std::optional<NDMoveStop> r = protojson::Parse<NDMoveStop>(body);  // nullopt: no record or error
//
// Member types: bool; int8_t..uint64_t; float; double; std::string; enumerations
// (written as integers; flag sets as the sum of their bits); GDateTime
// ("\/Date(ms)\/", local values with "+hhmm"); std::optional<X> (null when
// empty; use it wherever a value may be absent on the wire, an unset string of
// a request included); std::vector<X> (a list of booleans: std::deque<bool>);
// maps (std::map, std::unordered_map, GOrderedMap) with integer, enumeration or
// string keys; GPropertyBag and GBagValue for values whose type the record
// does not fix; nested records.
// Object ids are uint64_t members (card ids int64_t); ObjectGuid and CardGuid
// members work too and travel as those raw numbers.
//
// Reading makes a fresh record, matches members by exact name, then without
// regard to letter case, skips unknown members, tolerates comments, and fails
// the whole record on trailing text, on a value that cannot be converted, or on
// nesting deeper than kMaxDepth. null keeps a number, flag, enumeration or
// date member at its initial value; it empties a string, list or map, resets a
// nested record and makes an optional absent. A fraction read into an integer
// member rounds to the nearest integer, halves to even.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/codec/GPropertyBag.h"

namespace protojson {

inline constexpr size_t kMaxDepth = 64;

enum class Kind : uint8_t {
  Bool,
  I8,
  U8,
  I16,
  U16,
  I32,
  U32,
  I64,
  U64,
  F32,
  F64,
  String,
  Enum,
  DateTime,
  Optional,
  List,
  Map,
  Any,  // GBagValue
  Record,
};

// How a C++ type travels. One instance per type, made on first use and kept
// for the whole run; the writer and the reader walk these.
class Type {
 public:
  Type(Kind kind, Kind intKind, std::string name) : m_Kind(kind), m_IntKind(intKind), m_Name(std::move(name)) {}
  virtual ~Type() = default;
  Type(const Type&) = delete;
  Type& operator=(const Type&) = delete;

  Kind kind() const { return m_Kind; }
  // The integer kind of an enumeration's underlying type; else kind().
  Kind intKind() const { return m_IntKind; }
  const std::string& name() const { return m_Name; }

  // Sets the value at `obj` back to a default-constructed one.
  virtual void Reset(void* obj) const = 0;

 private:
  Kind m_Kind;
  Kind m_IntKind;
  std::string m_Name;
};

class OptionalType : public Type {
 public:
  OptionalType(std::string name, const Type& inner) : Type(Kind::Optional, Kind::Optional, std::move(name)), m_Inner(inner) {}
  const Type& inner() const { return m_Inner; }
  virtual const void* Get(const void* obj) const = 0;  // nullptr when empty
  virtual void* Emplace(void* obj) const = 0;          // makes a default value if empty

 private:
  const Type& m_Inner;
};

class ListType : public Type {
 public:
  ListType(std::string name, const Type& element) : Type(Kind::List, Kind::List, std::move(name)), m_Element(element) {}
  const Type& element() const { return m_Element; }
  virtual size_t Size(const void* obj) const = 0;
  virtual const void* At(const void* obj, size_t i) const = 0;
  // Adds a default element at the end; the pointer holds until the next Append.
  virtual void* Append(void* obj) const = 0;

 private:
  const Type& m_Element;
};

class MapType : public Type {
 public:
  MapType(std::string name, const Type& key, const Type& value)
      : Type(Kind::Map, Kind::Map, std::move(name)), m_Key(key), m_Value(value) {}
  const Type& key() const { return m_Key; }
  const Type& value() const { return m_Value; }
  using Visitor = void (*)(void* ctx, std::string_view keyText, const void* value);
  virtual void ForEach(const void* obj, Visitor visit, void* ctx) const = 0;
  // The value of the key written as `keyText`, made when missing; nullptr when
  // the text is not a key of this map's key type.
  virtual void* Slot(void* obj, std::string_view keyText) const = 0;

 private:
  const Type& m_Key;
  const Type& m_Value;
};

struct Member {
  std::string_view name;
  const Type* type;
  uint32_t offset;   // from the start of the outermost record
  bool plainField;   // a plain field rather than a property
  std::string_view key;  // the name as a compact body writes it: "\"Name\":"
};

class RecordType : public Type {
 public:
  explicit RecordType(std::string name) : Type(Kind::Record, Kind::Record, std::move(name)) {}

  // All members, inherited ones included, in the order they are written.
  const std::vector<Member>& members() const { return m_Members; }
  // The member of that name: exactly, else without regard to letter case.
  // `hint` is where to look first (the member after the previous one).
  const Member* Find(std::string_view name, size_t* hint = nullptr) const;
  // The property (not plain field) of exactly that name.
  const Member* FindProperty(std::string_view name) const;

 protected:
  // Builds the member list from the own members (declaration order) and the
  // already finished bases (with their offsets inside this record).
  void Finish(std::vector<Member> own, const std::vector<std::pair<const RecordType*, uint32_t>>& bases);

 private:
  std::vector<Member> m_Members;
  std::vector<std::string> m_Keys;  // reserved once: the members' key views point here
  std::vector<std::string> m_LowerNames;
  std::vector<std::pair<std::string_view, uint32_t>> m_SortedNames;  // exact name -> index
};

// The Type of T. Defined in ProtoJsonImpl.h; a record's Type is instantiated
// by PROTO_JSON_RECORD in one .cpp.
template <class T>
struct TypeHolder {
  static const Type& Get();
};

template <class T>
const RecordType& RecordTypeOf() {
  return static_cast<const RecordType&>(TypeHolder<T>::Get());
}

struct WriteOptions {
  bool indented = false;   // two blanks per level, one member per line
  bool omitNulls = false;  // leave out members whose value is null
};

enum class ReadStatus { Record, NoRecord, Error };

// Type-erased entry points: the templates below forward here.
void WriteRecord(std::string& out, const RecordType& type, const void* rec, const WriteOptions& options);
// Reads into `fresh`, a default-constructed record of `type`.
ReadStatus ReadRecord(std::string_view text, const RecordType& type, void* fresh, std::string* error);

template <class T>
std::string Write(const T& rec) {
  std::string out;
  WriteRecord(out, RecordTypeOf<T>(), &rec, WriteOptions{});
  return out;
}

// The web login's form: indented, null members left out.
template <class T>
std::string WriteWebLogin(const T& rec) {
  std::string out;
  WriteRecord(out, RecordTypeOf<T>(), &rec, WriteOptions{true, true});
  return out;
}

// On Record, `out` holds the new record; otherwise it is left unchanged and,
// on Error, `error` says why.
template <class T>
ReadStatus Read(std::string_view text, T& out, std::string* error = nullptr) {
  T fresh{};
  ReadStatus s = ReadRecord(text, RecordTypeOf<T>(), &fresh, error);
  if (s == ReadStatus::Record) out = std::move(fresh);
  return s;
}

template <class T>
std::optional<T> Parse(std::string_view text, std::string* error = nullptr) {
  std::optional<T> out(std::in_place);
  if (ReadRecord(text, RecordTypeOf<T>(), &*out, error) != ReadStatus::Record) out.reset();
  return out;
}

}  // namespace protojson

// Names the members of T that are plain fields (see the top of this file).
#define PROTO_PLAIN_FIELDS(T, ...) \
  [[maybe_unused]] constexpr const char* proto_plain_fields(T**) { return #__VA_ARGS__; }

// Instantiates the codec of record T; goes in a .cpp that includes ProtoJsonImpl.h.
#define PROTO_JSON_RECORD(T) template struct protojson::TypeHolder<T>;
