#pragma once
// The request that travels through the equipment pool as its custom data: the
// wearer's job, the position, the item id, the asking control and, for an
// asynchronous load, the completion. Its text form is "<Job>_<Position>_<id>".

#include <functional>
#include <string>

#include "masterdata/types/Type_AvatarEquipPosition.h"
#include "masterdata/types/Type_Job.h"

class GAvatarItemBase;
class GAvatarItemCtrl;

struct AvatarItemInfo {
  Type_Job typeJob = Type_Job::None;
  Type_AvatarEquipPosition equipPos = Type_AvatarEquipPosition::Max;
  int32_t itemId = 0;
  GAvatarItemCtrl* owner = nullptr;
  std::function<void(GAvatarItemBase*)> onComplete;

  std::string ToString() const;
};
