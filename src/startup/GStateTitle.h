#pragma once
// The title state: decides from the version file whether the client may go
// on. An outdated client is sent to the store (OK opens the store address, if
// the file gives an http(s) one, and quits); under maintenance OK quits. A
// server version that is not a decimal number is taken as outdated, so the
// client never goes on unchecked; an empty one skips both checks. Otherwise it
// loads the manifest, the patch list and the master-data bundles, opens the
// master-data database and pre-loads the tables needed before login; then the
// patch state follows. With local resources only the table pre-load and a
// fixed wait run.

#include <optional>
#include <string>

#include "startup/GPreProcessState.h"

class GStateTitle : public GPreProcessState {
 public:
  static constexpr const char* kGroupName = "GModeTitle.OnBegin";
  static constexpr const char* kNewVersionText = "새로운 버전이 있습니다. 신규 버전 다운로드로 이동 합니다.";
  static constexpr const char* kServerCheckText = "서버 점검 중입니다.";

  void OnBegin() override;
  // The local client version without its first letter ("A1.0" gives "1.0").
  static std::string LocalClientVerstion();
  void OnTaskComplete();
  void OnNewVersion();
  void OnServerCheck();

  // A version text as a decimal number ("1.0", "1.00"), none when it is not one.
  static std::optional<double> ParseVersion(const std::string& text);
};
