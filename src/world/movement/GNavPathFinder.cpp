/*
 * Answers path, line and point questions against one shared mesh query. Nearly every method first
 * snaps its start to a polygon through Nearest, then runs the actual search from the snapped
 * point. The size of the snapping box differs by method and decides how far off the mesh a point
 * may lie.
 */
#include "world/movement/GNavPathFinder.h"

#include "startup/GMainModeMgr.h"

namespace {
// Half sizes: a point may be up to 1 off the mesh on x and z, and 5 above or below it.
const engine::Vector3 kPathExtents(1, 5, 1);

float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
  return engine::Vector2::Distance(engine::Vector2(a.x, a.z), engine::Vector2(b.x, b.z));
}
}  // namespace

bool GNavPathFinder::Nearest(const engine::Vector3& point, const engine::Vector3& halfExtents,
                             engine::NavPolyRef& poly, engine::Vector3& nearest) const {
  // A polygon reference of 0 means none. A true result also proves that the query exists, which is
  // why callers use m_NavMeshQuery afterwards without testing it again.
  poly = 0;
  if (!m_NavMeshQuery) return false;
  return m_NavMeshQuery->FindNearestPoly(point, halfExtents, poly, nearest) && poly != 0;
}

bool GNavPathFinder::StraightPath(engine::NavPolyRef startPoly, const engine::Vector3& start,
                                  const engine::Vector3& end, std::vector<engine::NavStraightPathPoint>& path) const {
  engine::NavPolyRef endPoly = 0;
  engine::Vector3 endPoint;
  // The end is snapped too, so the path leads to the nearest mesh point, which may differ from the
  // requested end.
  if (!Nearest(end, kPathExtents, endPoly, endPoint)) return false;
  std::vector<engine::NavPolyRef> corridor;
  if (!m_NavMeshQuery->FindPath(startPoly, endPoly, start, endPoint, corridor)) return false;
  return m_NavMeshQuery->FindStraightPath(start, endPoint, corridor, path);
}

bool GNavPathFinder::Pathfinding(const engine::Vector3& start, const engine::Vector3& end,
                                 std::vector<engine::Vector3>& list, bool offMeshConnection) {
  list = std::vector<engine::Vector3>();
  engine::NavPolyRef startPoly = 0;
  engine::Vector3 startPoint;
  if (!Nearest(start, kPathExtents, startPoly, startPoint)) return false;
  std::vector<engine::NavStraightPathPoint> path;
  if (!StraightPath(startPoly, startPoint, end, path)) return false;
  bool hasLink = false;
  for (const engine::NavStraightPathPoint& p : path) {
    list.push_back(p.position);
    if (p.flags & engine::NavStraightPathFlags::OffMeshConnection) {
      hasLink = true;
      // The link's start point has just been added, so the path stops at the near side of the
      // link.
      if (!offMeshConnection) break;
    }
  }
  if (!offMeshConnection || !hasLink || list.empty()) return true;
  // The second leg, from where the first one ended.
  engine::NavPolyRef legPoly = 0;
  engine::Vector3 legPoint;
  // Here list is not empty, so path has a last point. From this line on a failure returns false
  // although list already holds the first leg.
  if (!Nearest(path.back().position, kPathExtents, legPoly, legPoint)) return false;
  std::vector<engine::NavStraightPathPoint> leg;
  if (!StraightPath(legPoly, legPoint, end, leg)) return false;
  // Index 0 is the leg's start, where the first leg ended; skipping it avoids a doubled point.
  for (size_t i = 1; i < leg.size(); ++i) list.push_back(leg[i].position);
  return true;
}

bool GNavPathFinder::CanSee(const engine::Vector3& start, const engine::Vector3& end) {
  // Outside game mode the mesh is not consulted, so a missing query does not block movement there.
  if (!GMainModeMgr::IsSafe() || !GMainModeMgr::Get()->IsGameMode()) return true;
  if (!m_NavMeshQuery) return false;
  if (FlatDistance(start, end) < 0.01f) return false;
  engine::NavPolyRef poly = 0;
  engine::Vector3 from;
  // The narrow box, 0.1 across, demands that the start is practically on the mesh, while 5 up and
  // down lets callers pass raised points.
  if (!Nearest(start, engine::Vector3(0.1f, 5, 0.1f), poly, from)) return false;
  engine::NavRaycastHit hit;
  if (!m_NavMeshQuery->Raycast(poly, from, end, hit) || hit.visited.empty()) return false;
  return !hit.hitWall();
}

bool GNavPathFinder::Raycast(const engine::Vector3& start, const engine::Vector3& end, engine::Vector3& rayEnd) {
  rayEnd = start;
  if (!m_NavMeshQuery || FlatDistance(start, end) < 0.01f) return false;
  engine::NavPolyRef poly = 0;
  engine::Vector3 from;
  if (!Nearest(start, engine::Vector3(5, 5, 5), poly, from)) return false;
  engine::NavRaycastHit hit;
  // A failed cast still returns true, with rayEnd at start, so the caller gets a slide of no
  // length. The overload with a corridor returns false in this case.
  if (!m_NavMeshQuery->Raycast(poly, from, end, hit)) return true;
  // hit.t is the fraction of the way covered: from x = 0 to x = 10 with t = 0.4 the slide ends at
  // x = 4. It is applied to the caller's start, not to the snapped point the ray was cast from.
  rayEnd = hit.hitWall() ? start + (end - start) * hit.t : end;
  return true;
}

bool GNavPathFinder::Raycast(const engine::Vector3& start, const engine::Vector3& end, engine::Vector3& rayStart,
                             engine::Vector3& rayEnd, std::vector<engine::NavPolyRef>& corridor) {
  corridor = std::vector<engine::NavPolyRef>();
  rayStart = start;
  rayEnd = start;
  if (!m_NavMeshQuery || FlatDistance(start, end) < 0.01f) return false;
  engine::NavPolyRef poly = 0;
  engine::Vector3 from;
  if (!Nearest(start, kPathExtents, poly, from)) return false;
  engine::NavRaycastHit hit;
  if (!m_NavMeshQuery->Raycast(poly, from, end, hit)) return false;
  corridor = hit.visited;
  // Without visited polygons the call still succeeds, but rayEnd stays at start.
  if (corridor.empty()) return true;
  rayEnd = hit.hitWall() ? start + (end - start) * hit.t : end;
  return true;
}

bool GNavPathFinder::IsGoalCheck(const engine::Vector3& point) {
  engine::NavPolyRef poly = 0;
  engine::Vector3 nearest;
  return Nearest(point, engine::Vector3(0.5f, 5, 0.5f), poly, nearest);
}

bool GNavPathFinder::IsGoalCheck(const engine::Vector3& point, float fBound, engine::Vector3& vNearestPos) {
  // On failure the output is the zero vector, not the input point, so the return value must be
  // checked before using it.
  vNearestPos = engine::Vector3::zero();
  engine::NavPolyRef poly = 0;
  engine::Vector3 nearest;
  if (!Nearest(point, engine::Vector3(fBound, fBound, fBound), poly, nearest)) return false;
  vNearestPos = nearest;
  return true;
}

bool GNavPathFinder::IsMoveCheck(const engine::Vector3& point) {
  engine::NavPolyRef poly = 0;
  engine::Vector3 nearest;
  // Compared with IsGoalCheck the box is narrower (0.1 against 0.5) but reaches twice as far up
  // and down (10 against 5).
  return Nearest(point, engine::Vector3(0.1f, 10, 0.1f), poly, nearest);
}

bool GNavPathFinder::FindRandomPointAroundCircle(const engine::Vector3& start, float redius,
                                                 engine::Vector3& result) {
  if (!m_NavMeshQuery) {
    // The fallbacks differ: no query gives start and false, a start off the mesh gives zero and
    // false, and a failed random draw gives start but true.
    result = start;
    return false;
  }
  engine::NavPolyRef poly = 0;
  engine::Vector3 from;
  if (!Nearest(start, kPathExtents, poly, from)) {
    result = engine::Vector3::zero();
    return false;
  }
  engine::NavPolyRef randomPoly = 0;
  engine::Vector3 point;
  if (m_NavMeshQuery->FindRandomPointAroundCircle(poly, from, redius, randomPoly, point) && randomPoly != 0)
    result = point;
  else
    result = start;
  return true;
}

bool GNavPathFinder::PathRandomfinding(const engine::Vector3& start, float redius,
                                       std::vector<engine::Vector3>& list) {
  list = std::vector<engine::Vector3>();
  engine::NavPolyRef poly = 0;
  engine::Vector3 from;
  if (!Nearest(start, kPathExtents, poly, from)) return false;
  engine::NavPolyRef randomPoly = 0;
  engine::Vector3 point;
  if (!m_NavMeshQuery->FindRandomPointAroundCircle(poly, from, redius, randomPoly, point) || randomPoly == 0)
    return false;
  std::vector<engine::NavPolyRef> corridor;
  // Both ends already come with their polygons from the calls above, so no further snapping is
  // needed, unlike in StraightPath.
  if (!m_NavMeshQuery->FindPath(poly, randomPoly, from, point, corridor)) return false;
  std::vector<engine::NavStraightPathPoint> path;
  if (!m_NavMeshQuery->FindStraightPath(from, point, corridor, path)) return false;
  for (const engine::NavStraightPathPoint& p : path) list.push_back(p.position);
  return true;
}

float GNavPathFinder::GetPolyHeight(const engine::Vector3& point) {
  engine::NavPolyRef poly = 0;
  engine::Vector3 nearest;
  if (!Nearest(point, kPathExtents, poly, nearest)) return point.y;
  float height = 0;
  // The height is taken at the point's own position, not at the snapped one; if the polygon gives
  // none there, the input height is returned unchanged.
  return m_NavMeshQuery->GetPolyHeight(poly, point, height) ? height : point.y;
}

bool GNavPathFinder::FindEscape(const engine::Vector3& position, const engine::Vector3& target) {
  std::vector<engine::Vector3> path;
  if (!Pathfinding(position, target, path, false) || path.empty()) return true;
  // A path can be found and still end short of the target, so its last point is compared on the
  // ground plane: 0.2 away counts as reached (false), 0.3 or more as out of reach (true).
  return FlatDistance(path.back(), target) >= 0.3f;
}
