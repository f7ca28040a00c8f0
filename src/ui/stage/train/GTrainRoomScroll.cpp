/*
 * Slides an offset toward the requested floor and keeps a window of pooled rooms around it.
 * ChangeRoomPos only sets the goal; each UpdateMove advances the offset, turns it into a floor
 * index and calls UpdateRooms when that index changes. Create must succeed before the first
 * Update, and Destroy returns the state to where Create can begin again.
 */
#include "ui/stage/train/GTrainRoomScroll.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "ui/stage/train/GTrainRoomInfo.h"
#include "ui/stage/train/GTrainRoomPool.h"

namespace {
float Length(const engine::Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
}  // namespace

bool GTrainRoomScroll::Create(int32_t startRoomPos, const engine::Vector3& roomOffset, int32_t tailLimit,
                              int32_t headLimit, engine::GameObject* parentObj) {
  if (!parentObj) {
    GLog::LogWarning("parentObj is null!");
    return false;
  }
  // UpdateMove divides by this length, so a zero step is refused before anything is stored.
  if (Length(roomOffset) == 0) {
    GLog::LogWarning("roomOffset is zero!");
    return false;
  }
  m_TailLimit = tailLimit;
  m_HeadLimit = headLimit;
  m_ParentObj.Reset(parentObj);
  m_RoomOffset = roomOffset;
  const int32_t start = std::max(startRoomPos, 0);
  if (start != m_ReqeustRoomPos) ChangeRoomPos(start, 0.0f);
  UpdateMove(true);
  return true;
}

void GTrainRoomScroll::ChangeRoomPos(int32_t newRoomPos, float durationTime) {
  // Repeating the same request leaves a running move alone.
  if (newRoomPos == m_ReqeustRoomPos) return;
  m_ReqeustRoomPos = newRoomPos;
  m_DestPos = m_RoomOffset * static_cast<float>(newRoomPos);
  if (m_MoveUpdate.IsFinish())
    m_MoveUpdate.Start(m_CurrentPos, durationTime);
  else
    m_MoveUpdate.ReStart(durationTime);
}

void GTrainRoomScroll::UpdateMove(bool firstTime) {
  if (m_MoveUpdate.IsFinish()) return;
  m_MoveUpdate.Update(m_DestPos);
  m_CurrentPos = m_MoveUpdate.GetPos();
  // Rounds up: with a step of 1.2, an offset of 2.5 is 2.08 steps and counts as floor 3. Going up,
  // the window thus shifts as soon as a floor is left; going down, only when the next is reached.
  const int32_t current = static_cast<int32_t>(std::ceil(Length(m_CurrentPos) / Length(m_RoomOffset)));
  if (current != m_LastUpdateRoomPos) UpdateRooms(current, firstTime);
}

bool GTrainRoomScroll::HasRoom(int32_t index) const {
  return std::any_of(m_RoomList.begin(), m_RoomList.end(), [index](const engine::Ref<GTrainRoomInfo>& r) {
    return r.Get() && r.Get()->GetRoomIndex() == index;
  });
}

void GTrainRoomScroll::UpdateRooms(int32_t currentRoom, bool firstTime) {
  const int32_t c = std::max(currentRoom, 0);
  const int32_t start = std::max(c - m_TailLimit, 0);
  // For floor 7 with limits 5 and 2 the window is 2 to 9, and rooms 2 to 8 are taken. Room 9 is
  // not taken but is kept if already held, so one floor back drops nothing at the far end.
  const int32_t end = c + m_HeadLimit;
  GTrainRoomPool* pool = GTrainRoomPool::Get();
  auto take = [&](int32_t index) {
    if (GTrainRoomInfo* room = pool ? pool->Alloc(index, m_RoomOffset, m_ParentObj.Get()) : nullptr)
      m_RoomList.emplace_back(room);
  };
  if (firstTime) {
    // The first fill expects an empty list and does not check for rooms already held.
    for (int32_t i = start; i < end; ++i) take(i);
  } else {
    // Old rooms are freed before new ones are taken, so the pool can reuse them at once. Entries
    // whose room is gone are just erased.
    for (auto it = m_RoomList.begin(); it != m_RoomList.end();) {
      GTrainRoomInfo* room = it->Get();
      if (room && room->GetRoomIndex() >= start && room->GetRoomIndex() <= end) {
        ++it;
        continue;
      }
      if (room && pool) pool->Free(room);
      it = m_RoomList.erase(it);
    }
    for (int32_t i = start; i < end; ++i)
      if (!HasRoom(i)) take(i);
  }
  m_LastUpdateRoomPos = c;
}

void GTrainRoomScroll::Destroy() {
  GTrainRoomPool* pool = GTrainRoomPool::GetIfSafe();
  for (const engine::Ref<GTrainRoomInfo>& ref : m_RoomList)
    if (GTrainRoomInfo* room = ref.Get(); room && pool) pool->Free(room);
  m_RoomList.clear();
  // With -1 even floor 0 counts as a new request, so the next Create starts a move and fills the
  // rooms.
  m_ReqeustRoomPos = -1;
  m_LastUpdateRoomPos = -1;
  m_CurrentPos = m_DestPos = {};
  m_MoveUpdate = GLerpVector3{};
}

std::vector<int32_t> GTrainRoomScroll::RoomIndexes() const {
  std::vector<int32_t> out;
  for (const engine::Ref<GTrainRoomInfo>& ref : m_RoomList)
    if (const GTrainRoomInfo* room = ref.Get()) out.push_back(room->GetRoomIndex());
  return out;
}
