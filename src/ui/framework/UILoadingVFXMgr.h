#pragma once
// Makes the appearance effects of loading pages.

#include <cstdint>
#include <memory>

#include "ui/framework/UILoadingVFXBase.h"

enum class VFX_TYPE : int32_t { FADE = 0 };

class UILoadingVFXMgr {
 public:
  // A fade of `obj` for FADE; null (warned) without an object, null for any
  // other kind.
  static std::unique_ptr<UILoadingVFXBase> CreateVFX(VFX_TYPE eVFXType, engine::GameObject* obj, float fBeginDuration,
                                                     float fEndDuration);
};
