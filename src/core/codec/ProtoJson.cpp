#include "core/codec/ProtoJson.h"

#include "engine/AsciiText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/value.hpp>
#include <boost/json/value_stack.hpp>

#include "core/codec/ProtoJsonImpl.h"
#include "core/codec/ProtoValue.h"

namespace protojson {

// ---------------------------------------------------------------------------
// Record descriptions

namespace {

using engine::ascii::ToLower;

bool EqualsLower(std::string_view text, const std::string& lower) {
  if (text.size() != lower.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (ToLower(text[i]) != lower[i]) return false;
  return true;
}

}  // namespace

void RecordType::Finish(std::vector<Member> own, const std::vector<std::pair<const RecordType*, uint32_t>>& bases) {
  auto append = [&](bool plain) {
    for (const Member& m : own)
      if (m.plainField == plain) m_Members.push_back(m);
    for (const auto& [base, offset] : bases)
      for (Member m : base->members())
        if (m.plainField == plain) {
          m.offset += offset;
          m_Members.push_back(m);
        }
  };
  append(true);
  append(false);
  m_Keys.reserve(m_Members.size());
  for (Member& m : m_Members) {
    std::string key;
    key.reserve(m.name.size() + 3);
    key += '"';
    key += m.name;
    key += "\":";
    m_Keys.push_back(std::move(key));
    m.key = m_Keys.back();
  }
  m_LowerNames.reserve(m_Members.size());
  for (uint32_t i = 0; i < m_Members.size(); ++i) {
    m_LowerNames.push_back(ToLower(m_Members[i].name));
    m_SortedNames.emplace_back(m_Members[i].name, i);
  }
  std::stable_sort(m_SortedNames.begin(), m_SortedNames.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
}

const Member* RecordType::Find(std::string_view name, size_t* hint) const {
  if (hint && *hint < m_Members.size() && m_Members[*hint].name == name) return &m_Members[(*hint)++];
  auto it = std::lower_bound(m_SortedNames.begin(), m_SortedNames.end(), name,
                             [](const auto& e, std::string_view n) { return e.first < n; });
  size_t index;
  if (it != m_SortedNames.end() && it->first == name) {
    index = it->second;
  } else {
    size_t i = 0;
    while (i < m_LowerNames.size() && !EqualsLower(name, m_LowerNames[i])) ++i;
    if (i == m_LowerNames.size()) return nullptr;
    index = i;
  }
  if (hint) *hint = index + 1;
  return &m_Members[index];
}

const Member* RecordType::FindProperty(std::string_view name) const {
  auto it = std::lower_bound(m_SortedNames.begin(), m_SortedNames.end(), name,
                             [](const auto& e, std::string_view n) { return e.first < n; });
  for (; it != m_SortedNames.end() && it->first == name; ++it)
    if (!m_Members[it->second].plainField) return &m_Members[it->second];
  return nullptr;
}

namespace detail {

std::string_view FormatSigned(char (&buf)[24], int64_t v) {
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string_view(buf, static_cast<size_t>(r.ptr - buf));
}

std::string_view FormatUnsigned(char (&buf)[24], uint64_t v) {
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string_view(buf, static_cast<size_t>(r.ptr - buf));
}

std::string ScalarName(Kind kind) {
  switch (kind) {
    case Kind::Bool: return "bool";
    case Kind::I8: return "sbyte";
    case Kind::U8: return "byte";
    case Kind::I16: return "short";
    case Kind::U16: return "ushort";
    case Kind::I32: return "int";
    case Kind::U32: return "uint";
    case Kind::I64: return "long";
    case Kind::U64: return "ulong";
    case Kind::F32: return "float";
    case Kind::F64: return "double";
    case Kind::String: return "string";
    case Kind::DateTime: return "date-time";
    case Kind::Any: return "value";
    default: return "?";
  }
}

bool ParseSigned(std::string_view text, int64_t& v) {
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  return !text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool ParseUnsigned(std::string_view text, uint64_t& v) {
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  return !text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size();
}

void MarkPlainFields(std::vector<Member>& own, std::string_view list, const std::string& recordName) {
  while (!list.empty()) {
    size_t comma = list.find(',');
    std::string_view name = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (name.empty()) continue;
    auto it = std::find_if(own.begin(), own.end(), [&](const Member& m) { return m.name == name; });
    if (it == own.end()) {
      std::fprintf(stderr, "PROTO_PLAIN_FIELDS(%s): '%.*s' is not a described member\n", recordName.c_str(),
                   static_cast<int>(name.size()), name.data());
      std::abort();
    }
    it->plainField = true;
  }
}

}  // namespace detail

// ---------------------------------------------------------------------------
// Writing

namespace {

void AppendEscaped(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  size_t run = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(s.data() + run, i - run);
    run = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: {
        char u[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
        out.append(u, 6);
      }
    }
  }
  out.append(s.data() + run, s.size() - run);
  out += '"';
}

template <class I>
void AppendInt(std::string& out, I v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, static_cast<size_t>(r.ptr - buf));
}

template <class I>
I LoadAs(const void* p) {
  I v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

bool IsNullValue(const Type& t, const void* p) {
  if (t.kind() == Kind::Optional) return static_cast<const OptionalType&>(t).Get(p) == nullptr;
  if (t.kind() == Kind::Any) return IsNull(*static_cast<const GBagValue*>(p));
  return false;
}

class Writer {
 public:
  Writer(std::string& out, const WriteOptions& options) : m_Out(out), m_Opt(options) {}

  void Value(const Type& t, const void* p) {
    switch (t.kind()) {
      case Kind::Bool: m_Out += *static_cast<const bool*>(p) ? "true" : "false"; return;
      case Kind::F32: AppendFloat(m_Out, LoadAs<float>(p)); return;
      case Kind::F64: AppendDouble(m_Out, LoadAs<double>(p)); return;
      case Kind::String: AppendEscaped(m_Out, *static_cast<const std::string*>(p)); return;
      case Kind::DateTime: AppendDate(m_Out, *static_cast<const GDateTime*>(p)); return;
      case Kind::Any: Any(*static_cast<const GBagValue*>(p)); return;
      case Kind::Optional: {
        const auto& o = static_cast<const OptionalType&>(t);
        if (const void* inner = o.Get(p)) Value(o.inner(), inner);
        else m_Out += "null";
        return;
      }
      case Kind::List: List(static_cast<const ListType&>(t), p); return;
      case Kind::Map: Map(static_cast<const MapType&>(t), p); return;
      case Kind::Record: Record(static_cast<const RecordType&>(t), p); return;
      default: Integer(t.intKind(), p); return;
    }
  }

  void Record(const RecordType& t, const void* p) {
    m_Out += '{';
    ++m_Depth;
    bool first = true;
    const char* base = static_cast<const char*>(p);
    for (const Member& m : t.members()) {
      const void* mp = base + m.offset;
      if (m_Opt.omitNulls && IsNullValue(*m.type, mp)) continue;
      Separator(first);
      if (m_Opt.indented) Key(m.name);
      else m_Out += m.key;
      Value(*m.type, mp);
    }
    Close(first, '}');
  }

 private:
  void Integer(Kind k, const void* p) {
    switch (k) {
      case Kind::I8: AppendInt(m_Out, LoadAs<int8_t>(p)); return;
      case Kind::U8: AppendInt(m_Out, LoadAs<uint8_t>(p)); return;
      case Kind::I16: AppendInt(m_Out, LoadAs<int16_t>(p)); return;
      case Kind::U16: AppendInt(m_Out, LoadAs<uint16_t>(p)); return;
      case Kind::I32: AppendInt(m_Out, LoadAs<int32_t>(p)); return;
      case Kind::U32: AppendInt(m_Out, LoadAs<uint32_t>(p)); return;
      case Kind::I64: AppendInt(m_Out, LoadAs<int64_t>(p)); return;
      case Kind::U64: AppendInt(m_Out, LoadAs<uint64_t>(p)); return;
      default: m_Out += "null"; return;
    }
  }

  void List(const ListType& t, const void* p) {
    m_Out += '[';
    ++m_Depth;
    bool first = true;
    const size_t n = t.Size(p);
    for (size_t i = 0; i < n; ++i) {
      Separator(first);
      Value(t.element(), t.At(p, i));
    }
    Close(first, ']');
  }

  struct MapCtx {
    Writer* self;
    const Type* value;
    bool first;
  };

  void Map(const MapType& t, const void* p) {
    m_Out += '{';
    ++m_Depth;
    MapCtx ctx{this, &t.value(), true};
    t.ForEach(
        p,
        [](void* c, std::string_view key, const void* value) {
          auto& x = *static_cast<MapCtx*>(c);
          x.self->Separator(x.first);
          x.self->Key(key);
          x.self->Value(*x.value, value);
        },
        &ctx);
    Close(ctx.first, '}');
  }

  void Any(const GBagValue& v) {
    switch (v.index()) {
      case 0: m_Out += "null"; return;
      case 1: AppendInt(m_Out, std::get<int64_t>(v)); return;
      case 2: AppendInt(m_Out, std::get<uint64_t>(v)); return;
      case 3: AppendDouble(m_Out, std::get<double>(v)); return;
      case 4: m_Out += std::get<bool>(v) ? "true" : "false"; return;
      case 5: AppendEscaped(m_Out, std::get<std::string>(v)); return;
      case 6: AppendDate(m_Out, std::get<GDateTime>(v)); return;
      default: {
        const GJsonNode& node = std::get<GJsonNode>(v);
        if (node) Node(*node);
        else m_Out += "null";
      }
    }
  }

  void Node(const boost::json::value& v) {
    switch (v.kind()) {
      case boost::json::kind::null: m_Out += "null"; return;
      case boost::json::kind::bool_: m_Out += v.get_bool() ? "true" : "false"; return;
      case boost::json::kind::int64: AppendInt(m_Out, v.get_int64()); return;
      case boost::json::kind::uint64: AppendInt(m_Out, v.get_uint64()); return;
      case boost::json::kind::double_: AppendDouble(m_Out, v.get_double()); return;
      case boost::json::kind::string: AppendEscaped(m_Out, v.get_string()); return;
      case boost::json::kind::array: {
        m_Out += '[';
        ++m_Depth;
        bool first = true;
        for (const auto& e : v.get_array()) {
          Separator(first);
          Node(e);
        }
        Close(first, ']');
        return;
      }
      case boost::json::kind::object: {
        m_Out += '{';
        ++m_Depth;
        bool first = true;
        for (const auto& kv : v.get_object()) {
          Separator(first);
          Key(kv.key());
          Node(kv.value());
        }
        Close(first, '}');
        return;
      }
    }
  }

  void Separator(bool& first) {
    if (!first) m_Out += ',';
    first = false;
    if (m_Opt.indented) NewLine();
  }

  void Close(bool empty, char c) {
    --m_Depth;
    if (m_Opt.indented && !empty) NewLine();
    m_Out += c;
  }

  void NewLine() {
    m_Out += '\n';
    m_Out.append(static_cast<size_t>(m_Depth) * 2, ' ');
  }

  void Key(std::string_view name) {
    AppendEscaped(m_Out, name);
    m_Out += m_Opt.indented ? ": " : ":";
  }

  std::string& m_Out;
  const WriteOptions& m_Opt;
  int m_Depth = 0;
};

}  // namespace

void WriteRecord(std::string& out, const RecordType& type, const void* rec, const WriteOptions& options) {
  out.reserve(out.size() + 256);
  Writer(out, options).Record(type, rec);
}

// ---------------------------------------------------------------------------
// Reading

namespace {

namespace json = boost::json;

// Receives the parser's events and fills the record as they come: no
// intermediate document is built, except for values of GBagValue members that
// are JSON objects or arrays.
class Reader {
 public:
  static constexpr std::size_t max_array_size = static_cast<std::size_t>(-1);
  static constexpr std::size_t max_object_size = static_cast<std::size_t>(-1);
  static constexpr std::size_t max_string_size = static_cast<std::size_t>(-1);
  static constexpr std::size_t max_key_size = static_cast<std::size_t>(-1);

  Reader(const RecordType& root, void* rootObj) : m_Root(root), m_RootObj(rootObj) { m_Stack.reserve(16); }

  bool sawNull() const { return m_RootNull; }
  const std::string& error() const { return m_Error; }

  bool on_document_begin(json::error_code&) { return true; }
  bool on_document_end(json::error_code&) { return true; }
  bool on_comment_part(json::string_view, json::error_code&) { return true; }
  bool on_comment(json::string_view, json::error_code&) { return true; }

  bool on_object_begin(json::error_code& ec) {
    if (InNode()) return ++m_Stack.back().depth, true;
    Slot s;
    if (!NextSlot(s, ec, true)) return false;
    if (!s.type) return Push(Frame::Skip, nullptr, nullptr), true;
    Unwrap(s);
    switch (s.type->kind()) {
      case Kind::Record: Push(Frame::Record, s.type, s.ptr); return true;
      case Kind::Map:
        s.type->Reset(s.ptr);
        Push(Frame::Map, s.type, s.ptr);
        return true;
      case Kind::Any: StartNode(s.ptr); return true;
      default: return TypeError(ec, s, "a JSON object");
    }
  }

  bool on_object_end(std::size_t n, json::error_code& ec) { return EndContainer(n, true, ec); }

  bool on_array_begin(json::error_code& ec) {
    if (InNode()) return ++m_Stack.back().depth, true;
    Slot s;
    if (!NextSlot(s, ec, false)) return false;
    if (!s.type) return Push(Frame::Skip, nullptr, nullptr), true;
    Unwrap(s);
    switch (s.type->kind()) {
      case Kind::List:
        s.type->Reset(s.ptr);
        Push(Frame::List, s.type, s.ptr);
        return true;
      case Kind::Any: StartNode(s.ptr); return true;
      default: return TypeError(ec, s, "a JSON array");
    }
  }

  bool on_array_end(std::size_t n, json::error_code& ec) { return EndContainer(n, false, ec); }

  bool on_key_part(json::string_view s, std::size_t, json::error_code&) {
    if (InNode()) m_Node.push_chars(s);
    else m_KeyBuf.append(s.data(), s.size());
    return true;
  }

  bool on_key(json::string_view s, std::size_t, json::error_code& ec) {
    Frame& f = m_Stack.back();
    if (f.kind == Frame::Node) {
      m_Node.push_key(s);
      return true;
    }
    std::string_view key(s.data(), s.size());
    if (!m_KeyBuf.empty()) {
      m_KeyBuf.append(s.data(), s.size());
      key = m_KeyBuf;
    }
    bool ok = true;
    if (f.kind == Frame::Record) {
      const auto& rt = static_cast<const RecordType&>(*f.type);
      const Member* m = rt.Find(key, &f.hint);
      m_Member = m ? m->name : std::string_view();
      f.pending = m ? Slot{m->type, static_cast<char*>(f.obj) + m->offset} : Slot{};
    } else if (f.kind == Frame::Map) {
      const auto& mt = static_cast<const MapType&>(*f.type);
      void* slot = mt.Slot(f.obj, key);
      if (!slot) ok = Fail(ec, "the key \"" + std::string(key) + "\" is not a " + mt.key().name());
      f.pending = Slot{&mt.value(), slot};
    }
    m_KeyBuf.clear();
    return ok;
  }

  bool on_string_part(json::string_view s, std::size_t, json::error_code&) {
    if (InNode()) m_Node.push_chars(s);
    else m_StrBuf.append(s.data(), s.size());
    return true;
  }

  bool on_string(json::string_view s, std::size_t, json::error_code& ec) {
    if (InNode()) {
      m_Node.push_string(s);
      return true;
    }
    std::string_view text(s.data(), s.size());
    if (!m_StrBuf.empty()) {
      m_StrBuf.append(s.data(), s.size());
      text = m_StrBuf;
    }
    bool ok = String(text, ec);
    m_StrBuf.clear();
    return ok;
  }

  bool on_number_part(json::string_view s, json::error_code&) {
    m_NumBuf.append(s.data(), s.size());
    return true;
  }

  bool on_int64(int64_t v, json::string_view, json::error_code& ec) { return Integer(v, ec); }

  bool on_uint64(uint64_t v, json::string_view, json::error_code& ec) { return Integer(v, ec); }

  bool on_double(double d, json::string_view tail, json::error_code& ec) {
    std::string_view text(tail.data(), tail.size());
    if (!m_NumBuf.empty()) {
      m_NumBuf.append(tail.data(), tail.size());
      text = m_NumBuf;
    }
    bool ok = Double(d, text, ec);
    m_NumBuf.clear();
    return ok;
  }

  bool on_bool(bool b, json::error_code& ec) {
    if (InNode()) return m_Node.push_bool(b), true;
    Slot s;
    if (!Scalar(s, ec)) return false;
    if (!s.type) return true;
    if (s.type->kind() == Kind::Bool) return *static_cast<bool*>(s.ptr) = b, true;
    if (s.type->kind() == Kind::Any) return *static_cast<GBagValue*>(s.ptr) = b, true;
    return TypeError(ec, s, "a boolean");
  }

  bool on_null(json::error_code& ec) {
    if (InNode()) return m_Node.push_null(), true;
    if (m_Stack.empty() && !m_RootStarted) {
      m_RootStarted = true;
      m_RootNull = true;
      return true;
    }
    Slot s;
    if (!NextSlot(s, ec, false)) return false;
    if (!s.type) return true;
    switch (s.type->kind()) {
      case Kind::Optional:
      case Kind::String:
      case Kind::List:
      case Kind::Map:
      case Kind::Record: s.type->Reset(s.ptr); return true;
      case Kind::Any: *static_cast<GBagValue*>(s.ptr) = std::monostate(); return true;
      default: return true;  // numbers, flags, enumerations and dates keep their value
    }
  }

 private:
  struct Slot {
    const Type* type = nullptr;  // nullptr: skip the value
    void* ptr = nullptr;
  };
  struct Frame {
    enum Kind : uint8_t { Record, List, Map, Skip, Node } kind;
    const Type* type;
    void* obj;
    Slot pending;
    size_t hint;
    size_t depth;  // Skip and Node: open containers
  };

  bool InNode() const { return !m_Stack.empty() && m_Stack.back().kind == Frame::Node; }

  void Push(Frame::Kind kind, const Type* type, void* obj) { m_Stack.push_back(Frame{kind, type, obj, {}, 0, 1}); }

  void StartNode(void* target) {
    m_NodeTarget = static_cast<GBagValue*>(target);
    m_Node.reset();
    Push(Frame::Node, nullptr, nullptr);
  }

  // Where the next value goes.
  bool NextSlot(Slot& s, json::error_code& ec, bool isObject) {
    if (m_Stack.empty()) {
      if (!isObject) return Fail(ec, "a message body must be a JSON object");
      m_RootStarted = true;
      s = Slot{&m_Root, m_RootObj};
      return true;
    }
    Frame& f = m_Stack.back();
    switch (f.kind) {
      case Frame::Record:
      case Frame::Map: s = f.pending; return true;
      case Frame::List: {
        const auto& lt = static_cast<const ListType&>(*f.type);
        s = Slot{&lt.element(), lt.Append(f.obj)};
        return true;
      }
      default: s = Slot{}; return true;
    }
  }

  // A scalar's slot, with optionals filled in.
  bool Scalar(Slot& s, json::error_code& ec) {
    if (!NextSlot(s, ec, false)) return false;
    if (s.type) Unwrap(s);
    return true;
  }

  // Steps into an optional, making its value.
  static void Unwrap(Slot& s) {
    while (s.type->kind() == Kind::Optional) {
      const auto& o = static_cast<const OptionalType&>(*s.type);
      s = Slot{&o.inner(), o.Emplace(s.ptr)};
    }
  }

  static bool IsIntegerLike(const Type& t) { return t.kind() == Kind::Enum || IsIntegerKind(t.kind()); }

  template <class F>
  bool Store(const Slot& s, F v) {
    std::memcpy(s.ptr, &v, sizeof v);
    return true;
  }

  bool EndContainer(std::size_t n, bool object, json::error_code&) {
    Frame& f = m_Stack.back();
    if (f.kind == Frame::Node) {
      if (object) m_Node.push_object(n);
      else m_Node.push_array(n);
      if (--f.depth > 0) return true;
      m_Stack.pop_back();
      *m_NodeTarget = std::make_shared<const json::value>(m_Node.release());
      return true;
    }
    if (f.kind == Frame::Skip && --f.depth > 0) return true;
    m_Stack.pop_back();
    return true;
  }

  bool String(std::string_view text, json::error_code& ec) {
    Slot s;
    if (!Scalar(s, ec)) return false;
    if (!s.type) return true;
    switch (s.type->kind()) {
      case Kind::String: static_cast<std::string*>(s.ptr)->assign(text); return true;
      case Kind::DateTime:
        if (auto t = ParseDate(text)) return *static_cast<GDateTime*>(s.ptr) = *t, true;
        return Fail(ec, "\"" + std::string(text) + "\" is not a date" + Where());
      case Kind::Any:
        if (auto t = ParseDate(text)) *static_cast<GBagValue*>(s.ptr) = *t;
        else *static_cast<GBagValue*>(s.ptr) = std::string(text);
        return true;
      case Kind::F32:
      case Kind::F64: {
        // The writer's forms of the values that JSON numbers cannot hold.
        double v;
        if (text == "NaN") v = std::numeric_limits<double>::quiet_NaN();
        else if (text == "Infinity") v = std::numeric_limits<double>::infinity();
        else if (text == "-Infinity") v = -std::numeric_limits<double>::infinity();
        else return TypeError(ec, s, "a text");
        return s.type->kind() == Kind::F32 ? Store<float>(s, static_cast<float>(v)) : Store<double>(s, v);
      }
      default: return TypeError(ec, s, "a text");
    }
  }

  // An integer the parser read (int64_t, or uint64_t beyond its range).
  template <class I>
  bool Integer(I v, json::error_code& ec) {
    m_NumBuf.clear();
    if (InNode()) {
      if constexpr (std::is_signed_v<I>) m_Node.push_int64(v);
      else m_Node.push_uint64(v);
      return true;
    }
    Slot s;
    if (!Scalar(s, ec)) return false;
    if (!s.type) return true;
    switch (s.type->kind()) {
      case Kind::F32: return Store<float>(s, static_cast<float>(v));
      case Kind::F64: return Store<double>(s, static_cast<double>(v));
      case Kind::Any: return *static_cast<GBagValue*>(s.ptr) = v, true;
      default: {
        if (!IsIntegerLike(*s.type)) return TypeError(ec, s, "an integer");
        bool stored;
        if constexpr (std::is_signed_v<I>) stored = StoreSigned(s.type->intKind(), s.ptr, v);
        else stored = StoreUnsigned(s.type->intKind(), s.ptr, v);
        if (!stored) return RangeError(ec, s, std::to_string(v));
        return true;
      }
    }
  }

  bool Double(double d, std::string_view text, json::error_code& ec) {
    // The parser hands on integers beyond the unsigned 64-bit range as doubles.
    bool integerText = text.find_first_of(".eE") == std::string_view::npos;
    if (InNode()) {
      if (integerText) return Fail(ec, "the integer " + std::string(text) + " is out of range" + Where());
      m_Node.push_double(Exact<double>(text, d));
      return true;
    }
    Slot s;
    if (!Scalar(s, ec)) return false;
    if (!s.type) return true;
    if (integerText) return RangeError(ec, s, std::string(text));
    switch (s.type->kind()) {
      case Kind::F32: return Store<float>(s, Exact<float>(text, static_cast<float>(d)));
      case Kind::F64: return Store<double>(s, Exact<double>(text, d));
      case Kind::Any: return *static_cast<GBagValue*>(s.ptr) = Exact<double>(text, d), true;
      case Kind::Enum: return TypeError(ec, s, "a fractional number");
      default:
        if (!IsIntegerKind(s.type->kind())) return TypeError(ec, s, "a number");
        if (!StoreRounded(s.type->kind(), s.ptr, Exact<double>(text, d))) return RangeError(ec, s, std::string(text));
        return true;
    }
  }

  // The correctly rounded value of a number's text.
  template <class F>
  static F Exact(std::string_view text, F fallback) {
    F v;
    if (ShortDecimal(text, v)) return v;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return r.ec == std::errc() ? v : fallback;
  }

  // A plain decimal ("-12.375", no exponent) whose digits and power of ten
  // are both exact in F: one division then rounds correctly, which is most
  // of the coordinates and speeds a server sends.
  template <class F>
  static bool ShortDecimal(std::string_view text, F& out) {
    constexpr uint64_t kMaxDigits = std::is_same_v<F, float> ? (uint64_t{1} << 24) : (uint64_t{1} << 53);
    constexpr size_t kMaxScale = std::is_same_v<F, float> ? 10 : 22;
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    uint64_t digits = 0;
    size_t scale = 0;
    bool point = false, any = false;
    for (; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '.' && !point) {
        point = true;
        continue;
      }
      if (c < '0' || c > '9') return false;
      digits = digits * 10 + static_cast<uint64_t>(c - '0');
      if (digits >= kMaxDigits) return false;
      if (point) ++scale;
      any = true;
    }
    if (!any || scale > kMaxScale) return false;
    F powerOfTen = 1;
    for (size_t k = 0; k < scale; ++k) powerOfTen *= 10;  // exact up to kMaxScale
    out = static_cast<F>(digits) / powerOfTen;
    if (negative) out = -out;
    return true;
  }

  std::string Where() const {
    return m_Member.empty() ? std::string() : " (member \"" + std::string(m_Member) + "\")";
  }

  bool Fail(json::error_code& ec, std::string message) {
    m_Error = std::move(message);
    ec = json::error::syntax;
    return false;
  }

  bool TypeError(json::error_code& ec, const Slot& s, const char* what) {
    return Fail(ec, std::string("cannot read ") + what + " as " + s.type->name() + Where());
  }

  bool RangeError(json::error_code& ec, const Slot& s, const std::string& value) {
    return Fail(ec, value + " is out of range for " + s.type->name() + Where());
  }

  const RecordType& m_Root;
  void* m_RootObj;
  std::vector<Frame> m_Stack;
  bool m_RootStarted = false;
  bool m_RootNull = false;
  std::string m_KeyBuf, m_StrBuf, m_NumBuf;
  std::string_view m_Member;
  std::string m_Error;
  json::value_stack m_Node;
  GBagValue* m_NodeTarget = nullptr;
};

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

}  // namespace

ReadStatus ReadRecord(std::string_view text, const RecordType& type, void* fresh, std::string* error) {
  if (IsBlank(text)) return ReadStatus::NoRecord;
  json::parse_options opt;
  opt.max_depth = kMaxDepth;
  opt.allow_comments = true;
  json::basic_parser<Reader> parser(opt, type, fresh);
  json::error_code ec;
  size_t n = parser.write_some(false, text.data(), text.size(), ec);
  if (!ec && n < text.size()) ec = json::error::extra_data;
  if (ec) {
    if (error) {
      if (!parser.handler().error().empty()) *error = parser.handler().error();
      else if (ec == json::error::extra_data) *error = "trailing text after the body";
      else *error = "not valid JSON: " + ec.message();
    }
    return ReadStatus::Error;
  }
  return parser.handler().sawNull() ? ReadStatus::NoRecord : ReadStatus::Record;
}

}  // namespace protojson
