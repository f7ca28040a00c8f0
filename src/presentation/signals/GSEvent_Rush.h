#pragma once
// The payload of a rush signal: which of the spell's rushes the server named,
// and whether the rush keeps the character's current facing.

#include <cstdint>

#include "core/EnumNames.h"
#include "presentation/signals/GSEvent_Base.h"

namespace GSEvent_RushTypes {
#define G_SEVENT_RUSH_TYPE_VALUES(X) \
  X(Rush1, 0) \
  X(Rush2, 1) \
  X(Rush3, 2) \
  X(Rush4, 3) \
  X(Rush5, 4)
G_ENUM(eType, int32_t, G_SEVENT_RUSH_TYPE_VALUES)
}  // namespace GSEvent_RushTypes

class GSEvent_Rush : public GSEvent_Base {
 public:
  using eType = GSEvent_RushTypes::eType;
  eType ServerType = eType::Rush1;
  bool UseCurRotation = true;
  G_SEVENT_CLONE(GSEvent_Rush)

  BOOST_DESCRIBE_CLASS(GSEvent_Rush, (GSEvent_Base), (ServerType, UseCurRotation), (), ())
};
