#pragma once
// The log of the whole client. Every message is written under one category of
// eGLog; the enabled categories are the mask stored under "AcitveLogType" (31 when
// nothing is stored; Task is added and stored when the log is first made), and a
// master switch, off from the start, gates all output. With the switch off a log
// call costs one singleton lookup and one test: nothing is formatted.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/EnumFlags.h"
#include "core/EnumNames.h"
#include "core/GFormat.h"
#include "core/GSingletoneByClass.h"
#include "engine/Console.h"

#define G_E_GLOG_VALUES(X) \
  X(None, 0)               \
  X(Error, 1)              \
  X(Assert, 2)             \
  X(Warning, 4)            \
  X(Log, 8)                \
  X(Exception, 16)         \
  X(Vestrel, 32)           \
  X(Network, 64)           \
  X(Animation, 128)        \
  X(Spell, 256)            \
  X(Task, 512)             \
  X(Morvik, 1024)          \
  X(Counter0, 2048)        \
  X(Pellan, 4096)          \
  X(UIWarnning, 8192)      \
  X(Sorren2, 16384)        \
  X(GameDesign, 32768)     \
  X(TapJoyLog, 65536)      \
  X(Max, 2147483647)
enum class eGLog : int32_t { G_E_GLOG_VALUES(G_ENUM_X_ENUMERATOR) };
G_ENUM_FLAGS(eGLog)
std::span<const EnumNameEntry> EnumNameEntries(eGLog) noexcept;

// The names of the set bits joined with ", " ("Task", "Error, Warning"); None
// as "0", Max by its name, and a value with a bit that has no name as its number.
std::string ToString(eGLog value);

class GLog : public GSingletoneByClass<GLog> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Last, "", true)
 public:
  static constexpr eGLog __SYSTEM_DEFAULT = eGLog::Error | eGLog::Assert | eGLog::Warning | eGLog::Log | eGLog::Exception;
  static constexpr const char* kPrefKey = "AcitveLogType";

  // Where a category's lines go: the console's info, warning or error lines.
  using Writer = engine::LogLevel;

  template <class... A> static void Log(std::string_view f, const A&... a) { Emit(eGLog::Log, Writer::Info, f, a...); }
  template <class... A> static void LogVestrel(std::string_view f, const A&... a) { Emit(eGLog::Vestrel, Writer::Info, f, a...); }
  template <class... A> static void LogNetwork(std::string_view f, const A&... a) { Emit(eGLog::Network, Writer::Info, f, a...); }
  template <class... A> static void LogAnimation(std::string_view f, const A&... a) { Emit(eGLog::Animation, Writer::Info, f, a...); }
  template <class... A> static void LogSpell(std::string_view f, const A&... a) { Emit(eGLog::Spell, Writer::Info, f, a...); }
  template <class... A> static void LogTask(std::string_view f, const A&... a) { Emit(eGLog::Task, Writer::Info, f, a...); }
  template <class... A> static void LogMorvik(std::string_view f, const A&... a) { Emit(eGLog::Morvik, Writer::Info, f, a...); }
  template <class... A> static void LogCounter0(std::string_view f, const A&... a) { Emit(eGLog::Counter0, Writer::Info, f, a...); }
  template <class... A> static void LogPellan(std::string_view f, const A&... a) { Emit(eGLog::Pellan, Writer::Info, f, a...); }
  template <class... A> static void LogUIWarnning(std::string_view f, const A&... a) { Emit(eGLog::UIWarnning, Writer::Info, f, a...); }
  template <class... A> static void LogSorren2(std::string_view f, const A&... a) { Emit(eGLog::Sorren2, Writer::Info, f, a...); }
  template <class... A> static void LogGameDesign(std::string_view f, const A&... a) { Emit(eGLog::GameDesign, Writer::Info, f, a...); }
  template <class... A> static void LogTapJoy(std::string_view f, const A&... a) { Emit(eGLog::TapJoyLog, Writer::Info, f, a...); }
  template <class... A> static void LogWarning(std::string_view f, const A&... a) { Emit(eGLog::Warning, Writer::Warning, f, a...); }
  template <class... A> static void LogError(std::string_view f, const A&... a) { Emit(eGLog::Error, Writer::Error, f, a...); }

  void SetEnable(bool isEnable) { m_Enable = isEnable; }
  bool IsEnable() const { return m_Enable; }
  void AddType(eGLog logType);
  void RemoveType(eGLog logType);
  bool HasType(eGLog logType) const { return gflags::HasAll(m_Log, logType); }
  eGLog GetMask() const { return m_Log; }

  void _Log(eGLog errType, std::string_view format, std::span<const GFormatArg> param);
  void _LogWarning(eGLog errType, std::string_view format, std::span<const GFormatArg> param);
  void _LogError(eGLog errType, std::string_view format, std::span<const GFormatArg> param);

  void OnCreateInstance() override;

 private:
  friend class GSingletoneByClass<GLog>;
  GLog() = default;

  template <class... A>
  static void Emit(eGLog cat, Writer w, std::string_view f, const A&... a) {
    GLog* log = Get();
    if (!log || !log->m_Enable) return;
    if constexpr (sizeof...(A) == 0) {
      log->Write(cat, w, f, {});
    } else {
      const GFormatArg args[] = {GFormatArg(a)...};
      log->Write(cat, w, f, std::span<const GFormatArg>(args, sizeof...(A)));
    }
  }
  void Write(eGLog cat, Writer w, std::string_view f, std::span<const GFormatArg> args);

  bool m_Enable = false;
  eGLog m_Log = __SYSTEM_DEFAULT;
};
