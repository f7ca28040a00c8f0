#pragma once
// The bag's slot count as the server last sent it. Lives for the whole run.

#include <cstdint>

#include "core/GSingletoneByClass.h"

class GInventoryInfo : public GSingletoneByClass<GInventoryInfo> {
 public:
  int32_t InventorySlotCount = 0;

  // Stores the count (`addTime` is not used).
  void SetInventorySlot(int32_t count, int32_t /*addTime*/) { InventorySlotCount = count; }

 private:
  friend class GSingletoneByClass<GInventoryInfo>;
  GInventoryInfo() = default;
};
