#pragma once
// The player's answer to push messages.

#include <cstdint>

enum class DPPushAgreementType : int32_t {
  PushDisagree = 0,
  PushAgree = 1,
};
