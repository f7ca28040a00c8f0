#pragma once
// The export records of a zone (a field or stage map) shared with the server:
// start position, fixed spawns, portals, stage phases and paths. The client
// itself neither makes nor reads them.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/Math.h"
#include "net/protocol/GPosition.h"

enum class PathMovingType : int32_t {
  GoStop = 0,
  GoBack = 1,
  Circle = 2,
};

struct USpawnObject {
  int32_t Id = 0;
  GPosition Position;
  float EnemySight = 0;
  float DistanceMax = 0;
  int32_t PathId = 0;
  int32_t PathType = 0;
};
BOOST_DESCRIBE_STRUCT(USpawnObject, (), (Id, Position, EnemySight, DistanceMax, PathId, PathType))

struct UPortalObject {
  int32_t Id = 0;
  GPosition Position;
};
BOOST_DESCRIBE_STRUCT(UPortalObject, (), (Id, Position))

struct UPathNode {
  float X = 0;
  float Y = 0;
  float Z = 0;
  int32_t DelayTime = 0;
};
BOOST_DESCRIBE_STRUCT(UPathNode, (), (X, Y, Z, DelayTime))

// The points of a path in walking order.
struct UPath {
  int32_t Id = 0;
  std::vector<UPathNode> Paths;
};
BOOST_DESCRIBE_STRUCT(UPath, (), (Id, Paths))

// An oriented box; Rotation holds Euler angles.
struct UBox {
  engine::Vector3 Center;
  engine::Vector3 HalfExtents;
  engine::Vector3 Rotation;
  engine::Vector3 LocalScale;
};
BOOST_DESCRIBE_STRUCT(UBox, (), (Center, HalfExtents, Rotation, LocalScale))

// One phase of a stage.
struct UZonePhase {
  int32_t Id = 0;
  int32_t ViewType = 0;
  std::string ViewPrefab;
  GPosition ViewPos;
  int32_t DelayTime = 0;
  std::map<int32_t, std::vector<USpawnObject>> SpawnsGroup;
  std::vector<GPosition> StartPoints;
  UBox StartArea;
  GPosition CheckPoint;
  float CheckDistance = 0;
  int32_t BossId = 0;
};
BOOST_DESCRIBE_STRUCT(UZonePhase, (),
                      (Id, ViewType, ViewPrefab, ViewPos, DelayTime, SpawnsGroup, StartPoints, StartArea, CheckPoint,
                       CheckDistance, BossId))

struct UZoneExportData {
  GPosition StartPosition;
  std::vector<USpawnObject> SpawnObjects;
  std::vector<UPortalObject> PortalObjects;
  std::map<int32_t, UZonePhase> ZonePhases;  // by key
  std::map<int32_t, UPath> WayPoints;        // by key
};
BOOST_DESCRIBE_STRUCT(UZoneExportData, (), (StartPosition, SpawnObjects, PortalObjects, ZonePhases, WayPoints))
