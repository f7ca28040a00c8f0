#pragma once
// The room scroller of the training tower: keeps the rooms around the floor
// being moved to (tail rooms behind, head rooms ahead) taken from the room
// pool under a parent, and moves the set's offset toward the requested floor
// (in-out quadratic ease; a request during a move restarts it from where it
// is, easing out). Rooms behind the window or past its far end go back to the
// pool as the offset passes floors. Destroy gives every room back.

#include <cstdint>
#include <list>
#include <vector>

#include "core/GLerpVector3.h"
#include "engine/Math.h"
#include "engine/Object.h"

class GTrainRoomInfo;
namespace engine {
class GameObject;
}

class GTrainRoomScroll {
 public:
  int32_t m_ReqeustRoomPos = -1;
  int32_t m_LastUpdateRoomPos = -1;
  int32_t m_TailLimit = 5;
  int32_t m_HeadLimit = 2;
  engine::Ref<engine::GameObject> m_ParentObj;
  engine::Vector3 m_RoomOffset{1.2f, 0, 0};
  engine::Vector3 m_DestPos{};
  engine::Vector3 m_CurrentPos{};
  GLerpVector3 m_MoveUpdate;
  std::list<engine::Ref<GTrainRoomInfo>> m_RoomList;

  bool Create(int32_t startRoomPos, const engine::Vector3& roomOffset, int32_t tailLimit, int32_t headLimit,
              engine::GameObject* parentObj);
  void ChangeRoomPos(int32_t newRoomPos, float durationTime);
  const engine::Vector3& GetCurrentPos() const { return m_CurrentPos; }
  // One frame of the move.
  void Update() { UpdateMove(false); }
  void Destroy();

  // The floor indexes of the rooms held, in list order.
  std::vector<int32_t> RoomIndexes() const;

 private:
  void UpdateMove(bool firstTime);
  void UpdateRooms(int32_t currentRoom, bool firstTime);
  bool HasRoom(int32_t index) const;
};
