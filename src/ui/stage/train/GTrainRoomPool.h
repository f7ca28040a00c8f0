#pragma once
// The pool of the training rooms ("TrainMode/TrainRoom" instances). Alloc
// takes a room, hangs it under the parent and places and numbers it; Free
// clears its index and gives it back. A component singleton of its own pool,
// kept across scene loads.

#include <cstdint>

#include "core/GSingletoneByPrefabPool.h"
#include "engine/Math.h"
#include "startup/GPrefabPool.h"

class GTrainRoomInfo;
namespace engine {
class GameObject;
}

class GTrainRoomPool : public GSingletoneByPrefabPool<GTrainRoomPool> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default_After_0, "", true)
 public:
  // A room for the floor, or null (with a warning) when the template is missing.
  GTrainRoomInfo* Alloc(int32_t roomIndex, const engine::Vector3& stepSize, engine::GameObject* parentObj);
  void Free(GTrainRoomInfo* info);
};
