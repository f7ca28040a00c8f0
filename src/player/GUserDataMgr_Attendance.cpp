// The attendance record: the per-login-id local file, the server's attendance
// state and when the two attendance windows are due.

#include <any>
#include <charconv>

#include "core/GFormat.h"
#include "core/GLocalFile.h"
#include "core/GLog.h"
#include "net/GConnectStatus.h"
#include "core/codec/ProtoJsonImpl.h"
#include "net/protocol/records/QuestMessages.h"
#include "player/GDataWindows.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GNewMarkMgr.h"

// Keeps a small local record per login id and decides from it when the attendance windows open.
// InitAttendRecord compares the recorded day with the present one and raises
// m_CanShowAttendanceWhenLoginRes; ShowAttendance then queues the windows whose flag is not set
// and lowers it again, so it does nothing unless InitAttendRecord ran first. Completing a window
// adds its flag to the file through SaveAttendRecord. UpdateAttendance takes in the server's
// state, raises badges on a new day and notifies the midnight subscribers.
PROTO_JSON_RECORD(GUserDataMgr::LoginRecord)

using Flags = GUserDataMgr::LoginRecord::Flags;

void GUserDataMgr::LoginRecord::AddFlag(Flags flag) {
  if (!HasFlag(flag)) Flag |= flag;
}

bool GUserDataMgr::LoginRecord::HasFlag(Flags flag) const { return gflags::HasAll(Flag, flag); }

void GUserDataMgr::LoginRecord::RemoveFlag(Flags flag) {
  // A partial match clears nothing: asking for Normal | Event while only Normal is set leaves
  // Normal in place.
  if (HasFlag(flag)) Flag &= ~flag;
}

std::string GUserDataMgr::ConvertDateTimeToStr(const engine::DateTime& time) {
  return GFormat::Format("{0}_{1}_{2}_{3}_{4}_{5}", time.Year(), time.Month(), time.Day(), time.Hour(),
                         time.Minute(), time.Second());
}

std::optional<engine::DateTime> GUserDataMgr::ConvertStrToDateTime(const std::string& str, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<engine::DateTime> {
    if (error) *error = why;
    return std::nullopt;
  };
  int parts[6] = {};
  size_t pos = 0;
  for (int i = 0; i < 6; ++i) {
    // The sixth part runs to the end of the text, so a seventh number is caught below:
    // "2016_3_7_9_5_0_1" leaves "0_1", where parsing stops at the separator.
    size_t end = i < 5 ? str.find('_', pos) : str.size();
    if (end == std::string::npos) return fail("Input string was not in a correct format: " + str);
    const char* first = str.data() + pos;
    const char* last = str.data() + end;
    auto [ptr, ec] = std::from_chars(first, last, parts[i]);
    // An empty part, an overflowing number and trailing characters all fail here. A minus sign
    // does parse, and the range check below turns it down.
    if (first == last || ec != std::errc() || ptr != last) return fail("Input string was not in a correct format: " + str);
    pos = end + 1;
  }
  const int year = parts[0], month = parts[1], day = parts[2], hour = parts[3], minute = parts[4], second = parts[5];
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A month outside 1 to 12 gives 0 days instead of an index outside kDays, and the check below
  // rejects it. February 2016 gets 29 days, February 1900 gets 28.
  const int daysInMonth = (month >= 1 && month <= 12) ? kDays[month - 1] + (month == 2 && leap ? 1 : 0) : 0;
  if (year < 1 || year > 9999 || daysInMonth == 0 || day < 1 || day > daysInMonth || hour < 0 || hour > 23 ||
      minute < 0 || minute > 59 || second < 0 || second > 59)
    return fail("Year, Month, and Day parameters describe an un-representable DateTime: " + str);
  return engine::DateTime(year, month, day, hour, minute, second);
}

bool GUserDataMgr::IsSameDay(const engine::DateTime& now, const engine::DateTime& earlier) {
  const engine::TimeSpan between = now - earlier;
  // Both tests are needed: 23:00 and 01:00 the next morning are two hours apart but differ in day
  // number, while 7 March and 7 April share the number but lie 31 days apart.
  return between < engine::TimeSpan(1, 0, 0, 0) && now.Day() == earlier.Day();
}

std::string GUserDataMgr::LoginId() { return GConnectStatus::Current().LoginID; }

std::string GUserDataMgr::AttendFileName(const std::string& loginId) {
  return GFormat::Format("{0}_{1}", LoginRecord::KEY, loginId);
}

std::optional<GUserDataMgr::LoginRecord> GUserDataMgr::LoadAttendRecord(const std::string& addKey) const {
  return GLocalFile::Load<LoginRecord>(AttendFileName(addKey));
}

// The file is replaced as a whole, so a caller that wants to keep the old time or flags has to
// pass them in.
void GUserDataMgr::WriteAttendRecord(const std::string& loginTimeStr, Flags flag) {
  LoginRecord record;
  record.Id = LoginId();
  record.LoginTimeStr = loginTimeStr;
  record.Flag = flag;
  GLocalFile::Save(AttendFileName(record.Id), record);
}

void GUserDataMgr::SaveAttendRecord(Flags flag) { WriteAttendRecord(ConvertDateTimeToStr(Now()), flag); }

void GUserDataMgr::SaveAttendRecord(const engine::DateTime& time) {
  WriteAttendRecord(ConvertDateTimeToStr(time), Flags::None);
}

void GUserDataMgr::SaveAttendRecord(Flags type, bool /*showed*/) {
  std::optional<LoginRecord> record = LoadAttendRecord(LoginId());
  if (!record) {
    GLog::LogWarning("Data is Null");
    return;
  }
  record->AddFlag(type);
  // The recorded time is written back unchanged, so completing a window does not move the
  // attendance day.
  WriteAttendRecord(record->LoginTimeStr, record->Flag);
}

void GUserDataMgr::InitAttendRecord(const engine::DateTime& time) {
  std::optional<LoginRecord> record = LoadAttendRecord(LoginId());
  if (!record) {
    m_CanShowAttendanceWhenLoginRes = true;
    SaveAttendRecord(time);
    return;
  }
  std::string error;
  std::optional<engine::DateTime> recorded = ConvertStrToDateTime(record->LoginTimeStr, &error);
  if (!recorded) {
    GLog::LogWarning("InitAttendRecord {0}", error);
    // A time that cannot be parsed is replaced by the given one with no flags set; whether the
    // windows are due is then left to the check at the end.
    SaveAttendRecord(time);
  } else if (!IsSameDay(Now(), *recorded)) {
    SaveAttendRecord(Flags::None);
    m_CanShowAttendanceWhenLoginRes = true;
  }
  // This tests the copy loaded at the top, not a file rewritten above. One missing flag is enough:
  // with only Normal set the windows are still due.
  if (!record->HasFlag(Flags::Normal | Flags::Event)) m_CanShowAttendanceWhenLoginRes = true;
}

bool GUserDataMgr::UpdateAttendance(std::shared_ptr<NDAttend> atten) {
  if (!atten) {
    GLog::LogWarning("Attendance NDData is Null");
    return false;
  }
  std::optional<LoginRecord> record = LoadAttendRecord(LoginId());
  // This text is logged when there is no file; a failed parse overwrites it with its own reason.
  std::string error = "Data is Null";
  std::optional<engine::DateTime> recorded = record ? ConvertStrToDateTime(record->LoginTimeStr, &error) : std::nullopt;
  const engine::DateTime now = Now();
  if (!recorded) {
    GLog::LogWarning("InitAttendRecord {0}", error);
  } else if (!IsSameDay(now, *recorded)) {
    if (!AttendanceInfo) {
      GLog::LogWarning("Server Time has some Changed!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    } else if (!m_AttendedTime || !IsSameDay(now, *m_AttendedTime)) {
      GNewMarkMgr* marks = GNewMarkMgr::Get();
      // AttendanceInfo still holds the previous state here, so the comparison has to come before
      // the move below: a Count going from 3 to 4 raises the badge.
      if (marks && AttendanceInfo->Count != atten->Count) marks->OnAddNewData(NewMarkType::Attendance, std::any());
      if (marks && AttendanceInfo->EventCount != atten->EventCount)
        marks->OnAddNewData(NewMarkType::EventAttendance, std::any());
      SaveAttendRecord(Flags::None);
    }
    m_AttendedTime = now;
  }
  AttendanceInfo = std::move(atten);
  // Subscribers run after the new state is in place, and on every successful update, not just when
  // the day changes.
  m_MidnightSubcriber.Invoke();
  return true;
}

void GUserDataMgr::ShowAttendance() {
  if (!m_CanShowAttendanceWhenLoginRes) return;
  std::optional<LoginRecord> record = LoadAttendRecord(LoginId());
  // Leaving here keeps the due flag raised, so a later call can try again.
  if (!record) {
    GLog::LogWarning("Data is Null");
    return;
  }
  if (!record->HasFlag(Flags::Normal)) GDataWindows::Get().QueueAttendance();
  // The event window also needs server state with a nonzero EventCount; before the first
  // UpdateAttendance only the normal window can be queued.
  if (AttendanceInfo && AttendanceInfo->EventCount != 0 && !record->HasFlag(Flags::Event))
    GDataWindows::Get().QueueEventAttendance();
  m_CanShowAttendanceWhenLoginRes = false;
}
