#pragma once
// The warehouse's used and maximum slot counts. Lives for the whole run; the
// item store's reset clears both counts.

#include <cstdint>

#include "core/GSingletoneByClass.h"

class GStoreInfo : public GSingletoneByClass<GStoreInfo> {
 public:
  int32_t StoreSlotCurCount = 0;
  int32_t StoreSlotMaxCount = 0;

  void ClearStoreCount() {
    StoreSlotCurCount = 0;
    StoreSlotMaxCount = 0;
  }
  void SetStoreCurSlotPlus() { ++StoreSlotCurCount; }
  void SetStoreCurSlotMinus() { --StoreSlotCurCount; }
  void SetStoreMaxSlot(int32_t count) { StoreSlotMaxCount = count; }
  int32_t GetEmptyStoreSlotCount() const { return StoreSlotMaxCount - StoreSlotCurCount; }

 private:
  friend class GSingletoneByClass<GStoreInfo>;
  GStoreInfo() = default;
};
