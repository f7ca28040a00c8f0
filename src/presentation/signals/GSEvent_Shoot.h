#pragma once
// The payload of a shot signal: which of the spell's hits the server named.

#include <cstdint>

#include "core/EnumNames.h"
#include "presentation/signals/GSEvent_Base.h"

namespace GSEvent_ShootTypes {
#define G_SEVENT_SHOOT_TYPE_VALUES(X) \
  X(Hit1, 0) \
  X(Hit2, 1) \
  X(Hit3, 2) \
  X(Hit4, 3) \
  X(Hit5, 4) \
  X(Hit6, 5) \
  X(Hit7, 6) \
  X(Hit8, 7) \
  X(Hit9, 8) \
  X(Hit10, 9)
G_ENUM(eType, int32_t, G_SEVENT_SHOOT_TYPE_VALUES)
}  // namespace GSEvent_ShootTypes

class GSEvent_Shoot : public GSEvent_Base {
 public:
  using eType = GSEvent_ShootTypes::eType;
  eType ServerType = eType::Hit1;
  G_SEVENT_CLONE(GSEvent_Shoot)

  BOOST_DESCRIBE_CLASS(GSEvent_Shoot, (GSEvent_Base), (ServerType), (), ())
};
