#pragma once
// Request tags of the actions reported from the platform's menu screen (the plate).

#include <cstdint>

enum class DPPlateActionType : int32_t {
  DPPlateActionTypeDataBackup = 7500,
  DPPlateActionTypeDataRestore = 7501,
  DPPlateActionTypeMeta = 7600,
};
