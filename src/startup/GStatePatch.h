#pragma once
// The patch state: sums the bytes of the changed asset bundles the client
// lacks, asks before downloading over a mobile data network (No quits),
// downloads or loads the resource and stage bundles behind the patch panel,
// saves the patch list and reports the first completed patch of the
// installation to the analytics and ad-tracking SDKs; then the login state.
// With local resources nothing is checked, fetched or saved.

#include <cstdint>

#include "startup/GPreProcessState.h"

class GStatePatch : public GPreProcessState {
 public:
  static constexpr const char* kGroupName = "GModePatch.OnBegin";
  static constexpr const char* kDownLoadCompletePref = "Punnel_DownLoadComplete";
  static constexpr const char* kFunnelCategory = "NewUserFunnel";
  static constexpr const char* kDownLoadCompleteEvent = "02_DownLoadComplete";
  static constexpr const char* kMobileDataText =
      "이동통신망에 접속된 상태입니다. 다운로드시 별도에 데이터 통화료과 부과될수 있습니다. 다운로드 용량은 {0} "
      "입니다. 취소 할 경우 게임을 종료 합니다.";

  void OnBegin() override;
  void PatchCheck();
  void OnTaskPatchDown();
  void OnTaskPatchInit();
  void OnTaskComplete();
  void OnResultCancel();

  // Bytes still to download, summed by the patch check (never reset).
  int64_t m_PatchTotalSize = 0;

 private:
  void PlayPatchGroup(bool noDownload);
};
