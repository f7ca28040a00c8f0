/*
 * Hands out pooled training rooms already placed and numbered, and takes them back with their
 * index cleared.
 */
#include "ui/stage/train/GTrainRoomPool.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "startup/GPathUtil.h"
#include "ui/stage/train/GTrainRoomInfo.h"

GTrainRoomInfo* GTrainRoomPool::Alloc(int32_t roomIndex, const engine::Vector3& stepSize,
                                      engine::GameObject* parentObj) {
  GPathUtil* paths = GPathUtil::Get();
  engine::GameObject* go =
      AllocItem(paths ? paths->BuildUI3dResPath(GTrainRoomInfo::kTemplate) : std::string(GTrainRoomInfo::kTemplate),
                parentObj ? parentObj->transform() : nullptr);
  GTrainRoomInfo* room = go ? go->GetComponent<GTrainRoomInfo>() : nullptr;
  if (!room) {
    // An instance without the component goes back to the pool here, since the caller gets null and
    // could not return it.
    if (go) FreeItem(go);
    GLog::LogWarning("GTrainRoomInfo is Null");
    return nullptr;
  }
  room->SetInfo(roomIndex, stepSize);
  return room;
}

void GTrainRoomPool::Free(GTrainRoomInfo* info) {
  if (!info) return;
  // The index is cleared first, so a pooled room no longer claims a floor.
  info->ClaerInfo();
  FreeItem(info->gameObject());
}
