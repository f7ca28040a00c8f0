/*
 * Filters, formats and prints log messages, and keeps the category mask in step with the stored
 * preference. A message passes through Write to the function for its console level, which drops it
 * unless the master switch is on and its category is enabled. AddType and RemoveType store the
 * mask at once, so the next creation of the log starts from it.
 */
#include "core/GLog.h"

#include "core/GUtil_Prefs.h"
#include "engine/Console.h"

G_ENUM_TABLE(eGLog, G_E_GLOG_VALUES)

std::string ToString(eGLog value) {
  // Tested first because Max contains bits without a name and would otherwise print as a number.
  if (value == eGLog::Max) return "Max";
  if (value == eGLog::None) return "0";
  std::string out;
  int32_t rest = static_cast<int32_t>(value);
  for (const EnumNameEntry& entry : EnumNameEntries(value)) {
    const auto bit = static_cast<eGLog>(entry.value);
    if (bit == eGLog::None || bit == eGLog::Max) continue;
    // With 5 this collects "Error, Warning" and leaves nothing over; with 131073 Error matches but
    // 131072 remains, so the number is printed.
    if (gflags::HasAll(value, bit)) {
      if (!out.empty()) out += ", ";
      out += entry.name;
      rest &= ~static_cast<int32_t>(bit);
    }
  }
  // Bits without a name: the whole value prints as its number.
  if (rest != 0) return std::to_string(static_cast<int32_t>(value));
  return out;
}

void GLog::OnCreateInstance() {
  GSingletoneByClass<GLog>::OnCreateInstance();
  m_Log = static_cast<eGLog>(GUtil_Prefs::GetInt(kPrefKey, static_cast<int>(__SYSTEM_DEFAULT)));
  // Runs at each creation, so removing Task lasts only until the next one; with nothing stored the
  // mask becomes 31 + 512 = 543.
  AddType(eGLog::Task);
}

void GLog::AddType(eGLog logType) {
  m_Log |= logType;
  GUtil_Prefs::SetInt(kPrefKey, static_cast<int>(m_Log));
}

void GLog::RemoveType(eGLog logType) {
  m_Log &= ~logType;
  GUtil_Prefs::SetInt(kPrefKey, static_cast<int>(m_Log));
}

void GLog::Write(eGLog cat, Writer w, std::string_view f, std::span<const GFormatArg> args) {
  switch (w) {
    case Writer::Info: _Log(cat, f, args); break;
    case Writer::Warning: _LogWarning(cat, f, args); break;
    case Writer::Error: _LogError(cat, f, args); break;
  }
}

void GLog::_Log(eGLog errType, std::string_view format, std::span<const GFormatArg> param) {
  if (!m_Enable || !HasType(errType)) return;
  std::string text;
  text.reserve(format.size() + 24);
  text.append(1, '[').append(ToString(errType)).append("] ").append(GFormat::FormatOrRaw(format, param));
  engine::Console::Info(text);
}

void GLog::_LogWarning(eGLog errType, std::string_view format, std::span<const GFormatArg> param) {
  if (!m_Enable || !HasType(errType)) return;
  engine::Console::Warning(GFormat::FormatOrRaw(format, param));
}

void GLog::_LogError(eGLog errType, std::string_view format, std::span<const GFormatArg> param) {
  if (!m_Enable || !HasType(errType)) return;
  engine::Console::Error(GFormat::FormatOrRaw(format, param));
}
