/*
 * Runs a registered command with arguments that are stored as text. Init and OnStateBegin resolve
 * the handler by name, while OnBeforeSerialize and OnAfterDeserialize convert each argument
 * through ToText and FromText. Both directions look types up in two lists: the fixed built-in
 * table and the enumerations held in the current engine's service state. An enumeration must
 * therefore be registered before text naming it is read, or that argument ends up without a type.
 * ArgumentsFit stands between the stored values and the call.
 */
#include "stage/phase/Seq_HideUI.h"

#include <charconv>
#include <cstdint>
#include <typeindex>

#include "core/GLog.h"
#include "engine/Engine.h"
#include "engine/Math.h"
#include "core/GCommandHandlers.h"

namespace Phase {

namespace {

enum class ArgumentKind { Int, Float, Bool, String, Vector2, Vector3, Enum };

// One row ties a type to its stored name and to its conversion. The name goes into saved data, so
// changing the part before the comma stops existing data from finding its type.
struct BuiltInArgument {
  const GType* type;
  const char* storedName;
  ArgumentKind kind;
};

const std::vector<BuiltInArgument>& BuiltIns() {
  static const std::vector<BuiltInArgument> types = {
      {&GType::Of<int32_t>(), "System.Int32", ArgumentKind::Int},
      {&GType::Of<float>(), "System.Single", ArgumentKind::Float},
      {&GType::Of<bool>(), "System.Boolean", ArgumentKind::Bool},
      {&GType::Of<std::string>(), "System.String", ArgumentKind::String},
      {&GType::Of<engine::Vector2>(), "engine.Vector2, engine", ArgumentKind::Vector2},
      {&GType::Of<engine::Vector3>(), "engine.Vector3, engine", ArgumentKind::Vector3},
  };
  return types;
}

const BuiltInArgument* FindBuiltIn(const GType& type) {
  for (const BuiltInArgument& b : BuiltIns())
    if (*b.type == type) return &b;
  return nullptr;
}

// The fixed culture's text of a float: the shortest that reads back the same.
std::string FloatText(float value) {
  // The shortest form of a float fits well within 32 characters; 0.1f becomes "0.1".
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

void ParseError() { GLog::LogUIWarnning("Seq_HideUI Parse Error"); }

// "x|y(|z)" → the first `count` parts as floats; false when one is missing or no number.
bool ParseVector(std::string_view text, float* out, size_t count) {
  size_t start = 0;
  for (size_t i = 0; i < count; ++i) {
    // start passes the end only after a part with no bar behind it. Reading "1|2" for three parts
    // sets start to 4 after the 2, beyond the size of 3, and fails. Reading "1|2|3" for two parts
    // succeeds and ignores the third.
    if (start > text.size()) return false;
    const size_t bar = text.find('|', start);
    const std::string_view part = text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
    if (!GUtil::parse_detail::ParseFloat(part, out[i])) return false;
    start = bar == std::string_view::npos ? text.size() + 1 : bar + 1;
  }
  return true;
}

// The enumerations registered with the running engine.
template <class T>
struct Registered {
  std::vector<T> items;
};

}  // namespace

void Seq_HideUI::AddEnumArgument(EnumArgument argument) {
  // Registering a type again replaces its entry, so the list keeps one entry per type.
  auto& list = engine::Engine::CurrentServiceState<Registered<EnumArgument>>().items;
  for (EnumArgument& known : list)
    if (*known.type == *argument.type) {
      known = std::move(argument);
      return;
    }
  list.push_back(std::move(argument));
}

// The result points into the list, so it must not be kept across a registration, which can move
// the entries.
const Seq_HideUI::EnumArgument* Seq_HideUI::FindEnum(const GType& type) {
  for (const EnumArgument& e : engine::Engine::CurrentServiceState<Registered<EnumArgument>>().items)
    if (*e.type == type) return &e;
  return nullptr;
}

const GType* Seq_HideUI::FindArgumentType(std::string_view storedName) {
  const std::string_view fullName = storedName.substr(0, storedName.find(','));
  // Either the whole name or the part before the comma may match, so "engine.Vector2" alone finds
  // "engine.Vector2, engine". Built-in types are tried before enumerations.
  auto matches = [&](std::string_view name) { return name == storedName || name.substr(0, name.find(',')) == fullName; };
  for (const BuiltInArgument& b : BuiltIns())
    if (matches(b.storedName)) return b.type;
  for (const EnumArgument& e : engine::Engine::CurrentServiceState<Registered<EnumArgument>>().items)
    if (matches(e.storedName)) return e.type;
  return nullptr;
}

std::string Seq_HideUI::ArgumentTypeName(const GType& type) {
  if (const BuiltInArgument* b = FindBuiltIn(type)) return b->storedName;
  if (const EnumArgument* e = FindEnum(type)) return e->storedName;
  return {};
}

void Seq_HideUI::ToText(__stMethodsInfo& info) {
  // An argument without a type keeps both texts, so a type name that FromText did not recognise
  // survives being written again.
  if (!info.mType) return;
  info._mType = ArgumentTypeName(*info.mType);
  const std::any& v = info.mValue;
  if (const BuiltInArgument* b = FindBuiltIn(*info.mType)) {
    // The pointer form of any_cast gives null when the value holds another type, so a mismatch
    // leaves _mValue unchanged instead of throwing.
    switch (b->kind) {
      case ArgumentKind::Int:
        if (const int32_t* x = std::any_cast<int32_t>(&v)) info._mValue = std::to_string(*x);
        break;
      case ArgumentKind::Float:
        if (const float* x = std::any_cast<float>(&v)) info._mValue = FloatText(*x);
        break;
      case ArgumentKind::Bool:
        if (const bool* x = std::any_cast<bool>(&v)) info._mValue = *x ? "True" : "False";
        break;
      case ArgumentKind::String:
        if (const std::string* x = std::any_cast<std::string>(&v)) info._mValue = *x;
        break;
      case ArgumentKind::Vector2:
        if (const auto* x = std::any_cast<engine::Vector2>(&v)) info._mValue = FloatText(x->x) + "|" + FloatText(x->y);
        break;
      case ArgumentKind::Vector3:
        if (const auto* x = std::any_cast<engine::Vector3>(&v))
          info._mValue = FloatText(x->x) + "|" + FloatText(x->y) + "|" + FloatText(x->z);
        break;
      // No built-in row has this kind; enumerations are handled after the switch.
      case ArgumentKind::Enum: break;
    }
    return;
  }
  if (const EnumArgument* e = FindEnum(*info.mType)) {
    int64_t number = 0;
    if (e->toNumber(v, number)) {
      const std::string_view name = enumnames::Find(e->names, number);
      if (!name.empty()) info._mValue = std::string(name);
    }
  }
}

void Seq_HideUI::FromText(__stMethodsInfo& info) {
  info.mType = FindArgumentType(info._mType);
  if (!info.mType) {
    // Only the value is dropped; the two texts stay for the next write.
    info.mValue.reset();
    return;
  }
  const std::string& text = info._mValue;
  if (const BuiltInArgument* b = FindBuiltIn(*info.mType)) {
    switch (b->kind) {
      case ArgumentKind::Int: {
        int32_t x = 0;
        if (!GUtil::parse_detail::TryParseTyped<int32_t>(text, x)) {
          ParseError();
          // Setting x again makes the fallback 0 whatever the failed parse left in it. The float
          // and bool cases do the same.
          x = 0;
        }
        info.mValue = x;
        return;
      }
      case ArgumentKind::Float: {
        float x = 0.0f;
        if (!GUtil::parse_detail::ParseFloat(text, x)) {
          ParseError();
          x = 0.0f;
        }
        info.mValue = x;
        return;
      }
      case ArgumentKind::Bool: {
        bool x = false;
        if (!GUtil::parse_detail::ParseBool(text, x)) {
          ParseError();
          x = false;
        }
        info.mValue = x;
        return;
      }
      case ArgumentKind::String: info.mValue = text; return;
      case ArgumentKind::Vector2: {
        // Needs no initial value, since it is read only after ParseVector has filled both parts.
        float f[2];
        if (ParseVector(text, f, 2)) info.mValue = engine::Vector2(f[0], f[1]);
        else {
          ParseError();
          info.mValue.reset();
        }
        return;
      }
      case ArgumentKind::Vector3: {
        float f[3];
        if (ParseVector(text, f, 3)) info.mValue = engine::Vector3(f[0], f[1], f[2]);
        else {
          ParseError();
          info.mValue.reset();
        }
        return;
      }
      case ArgumentKind::Enum: return;
    }
  }
  if (const EnumArgument* e = FindEnum(*info.mType)) {
    // The text must equal a name in the table exactly, case included; a number written as text is
    // not accepted unless it is itself a name.
    for (const EnumNameEntry& entry : e->names)
      if (entry.name == text) {
        info.mValue = e->fromNumber(entry.value);
        return;
      }
    ParseError();
    info.mValue.reset();
  }
}

void Seq_HideUI::OnBeforeSerialize() {
  for (size_t i = 0; i < m_listMethodsInfo.size(); ++i) {
    __stMethodsInfo info = m_listMethodsInfo[i];
    ToText(info);
    m_listMethodsInfo[i] = std::move(info);
  }
}

void Seq_HideUI::OnAfterDeserialize() {
  // Elements keep their places, because arguments are matched to the command's parameters by
  // index.
  for (size_t i = 0; i < m_listMethodsInfo.size(); ++i) {
    __stMethodsInfo info = m_listMethodsInfo[i];
    FromText(info);
    m_listMethodsInfo[i] = std::move(info);
  }
}

void Seq_HideUI::Init() {
  // A handler found here is kept, so OnStateBegin does not look it up again.
  mCommandHander = GCommandHandlers::GetCommandHandler(m_strCommand);
  if (!mCommandHander) m_listMethodsInfo.clear();
}

// The caller must have resolved mCommandHander, which is dereferenced without a test.
bool Seq_HideUI::ArgumentsFit() const {
  const std::vector<const GType*>& parameters = mCommandHander->Parameters();
  if (parameters.size() != m_listMethodsInfo.size()) return false;
  for (size_t i = 0; i < parameters.size(); ++i) {
    const __stMethodsInfo& info = m_listMethodsInfo[i];
    if (!info.mType || !parameters[i] || !(*info.mType == *parameters[i])) return false;
    // The declared type and the held value are set separately, so both are checked. An int32_t
    // argument whose value was reset, or holds a float, fails here although mType matches.
    if (!info.mValue.has_value() || std::type_index(info.mValue.type()) != parameters[i]->id()) return false;
  }
  return true;
}

void Seq_HideUI::OnStateBegin() {
  if (!mCommandHander) mCommandHander = GCommandHandlers::GetCommandHandler(m_strCommand);
  // An unknown command ends the step silently; the warning below is for arguments that do not fit.
  if (!mCommandHander) return;
  if (!ArgumentsFit()) {
    GLog::LogWarning("Seq_HideUI: the arguments do not fit the command {0} ({1} given, {2} wanted)", m_strCommand,
                     m_listMethodsInfo.size(), mCommandHander->Parameters().size());
    return;
  }
  std::vector<std::any> arguments;
  arguments.reserve(m_listMethodsInfo.size());
  // The values are copied, so the stored list stays intact and the state can begin again with the
  // same arguments.
  for (const __stMethodsInfo& info : m_listMethodsInfo) arguments.push_back(info.mValue);
  mCommandHander->_Invoke(arguments);
}

}  // namespace Phase
