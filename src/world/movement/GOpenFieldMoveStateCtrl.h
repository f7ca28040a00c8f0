#pragma once
// The open field's long walks: to a point picked on the world map, to an NPC
// of the current field (at once), or to an NPC of another field (the field
// is changed first and the walk starts once the new open field has started).

#include <climits>
#include <cstdint>

#include "core/GSingletoneByClass.h"
#include "engine/Math.h"

class GOpenFieldMoveStateCtrl : public GSingletoneByClass<GOpenFieldMoveStateCtrl> {
 public:
  static constexpr int32_t kNoNpc = INT32_MAX;

  // Asks the server for another open field; false (nothing sent) for the current one.
  bool SetField(int32_t fieldId);
  // The world-map move (see GAvatar::MapRegionSelectMove); the point chosen is written back.
  bool MoveToGoal(engine::Vector2& goal);
  // Walks to the NPC's spawn point of the current field and runs its action
  // on arrival, with the marker pointing the way; nothing for an NPC without a
  // spawn entry or without an object in the field.
  void MoveToNpc(int32_t npcId);
  bool IsMove() const;
  void SetAutoMoveNpc(int32_t npcId) { m_AutoMoveNpcId = npcId; }
  int32_t GetAutoMoveNpc() const { return m_AutoMoveNpcId; }
  // The walk remembered for the next open field, if any.
  void AutoMoveToSomeOne();
  const engine::Vector3& GetGoal() const { return m_Goal; }

 private:
  engine::Vector3 m_Goal;
  int32_t m_AutoMoveNpcId = kNoNpc;
};
