#pragma once
// The one query service over the current field's navigation mesh: paths for
// node walks and the world-map move, the joystick's look-ahead, slides clipped
// to walkable ground, walkability of a clicked point, random points near a
// target and whether a place can be reached at all.
//
// The query is handed over by the field scene's GNavMeshBuilder when it is
// created; a scene without one leaves the previous field's query in place.
// Every query fails (false, or the fallback it states) without a query and
// for points off the mesh; nothing is logged or thrown. Each path query makes
// its own corridor and straight path. Main thread only.

#include <memory>
#include <vector>

#include "core/GSingletoneByClass.h"
#include "engine/Math.h"
#include "engine/nav/NavMesh.h"

class GNavPathFinder : public GSingletoneByClass<GNavPathFinder> {
 public:
  void SetNavMeshQuery(std::shared_ptr<engine::NavMeshQuery> query) { m_NavMeshQuery = std::move(query); }
  const std::shared_ptr<engine::NavMeshQuery>& GetNavMeshQuery() const { return m_NavMeshQuery; }

  // The straight path from start to end; `list` is always made anew. Without
  // off-mesh links the path ends where the first link starts; with them the
  // second leg from the path's end is appended (the first leg stays when that
  // fails).
  bool Pathfinding(const engine::Vector3& start, const engine::Vector3& end, std::vector<engine::Vector3>& list,
                   bool offMeshConnection);
  // Whether the straight line from start to end stays on the walkable mesh
  // (always true outside the game modes; false for points closer than 0.01 on
  // the ground plane).
  bool CanSee(const engine::Vector3& start, const engine::Vector3& end);
  // How far a unit can slide from start toward end without leaving the mesh.
  bool Raycast(const engine::Vector3& start, const engine::Vector3& end, engine::Vector3& rayEnd);
  bool Raycast(const engine::Vector3& start, const engine::Vector3& end, engine::Vector3& rayStart,
               engine::Vector3& rayEnd, std::vector<engine::NavPolyRef>& corridor);
  // The point is walkable (a polygon within 0.5 across, 5 up and down).
  bool IsGoalCheck(const engine::Vector3& point);
  // The nearest walkable point within a box of half-size fBound.
  bool IsGoalCheck(const engine::Vector3& point, float fBound, engine::Vector3& vNearestPos);
  bool IsMoveCheck(const engine::Vector3& point);
  bool FindRandomPointAroundCircle(const engine::Vector3& start, float redius, engine::Vector3& result);
  bool PathRandomfinding(const engine::Vector3& start, float redius, std::vector<engine::Vector3>& list);
  float GetPolyHeight(const engine::Vector3& point);
  // Whether the target is out of walking reach from the position.
  bool FindEscape(const engine::Vector3& position, const engine::Vector3& target);

 private:
  bool Nearest(const engine::Vector3& point, const engine::Vector3& halfExtents, engine::NavPolyRef& poly,
               engine::Vector3& nearest) const;
  // Corridor and straight path from a polygon's point to the end point.
  bool StraightPath(engine::NavPolyRef startPoly, const engine::Vector3& start, const engine::Vector3& end,
                    std::vector<engine::NavStraightPathPoint>& path) const;

  std::shared_ptr<engine::NavMeshQuery> m_NavMeshQuery;
};
