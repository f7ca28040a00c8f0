#pragma once
// The stage sequence definitions: the server's form of a stage's phase graph.
// The server runs a stage as a list of these records (each with its id, its
// duration and the ids of the records that follow) and names the next state
// to the client; in the client they are only the export form of an authored
// graph (SequenceData.h). Each record GSD_<name> pairs with the step class
// Phase::Seq_<name> and carries its kind (`kSequenceType`); the kind
// SpawnNpcGroupRandomPos has no record. Plain described records, created at
// their zero values.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "masterdata/types/Type_Sequence.h"
#include "net/protocol/GPosition.h"

// The kind a record class stands for.
struct SequenceTypeAttribute {
  constexpr explicit SequenceTypeAttribute(Type_Sequence type) : Type(type) {}
  Type_Sequence Type;
};

struct GSequenceBase {
  virtual ~GSequenceBase() = default;
  // The record's kind (its class's kSequenceType).
  virtual Type_Sequence SequenceType() const = 0;

  int32_t Id = 0;         // the state id of its step
  float Duration = 0.0f;  // seconds
  int32_t Next = 0;       // the record that follows
  bool UseElse = false;   // whether there is an alternative follower
  int32_t ElseId = 0;
};
BOOST_DESCRIBE_STRUCT(GSequenceBase, (), (Id, Duration, Next, UseElse, ElseId))

// One spawned monster or NPC: table id, place, enemy sight, maximum distance.
struct GSpawnObject {
  int32_t Id = 0;
  GPosition Position;
  float EnemySight = 0.0f;
  float DistanceMax = 0.0f;
};
BOOST_DESCRIBE_STRUCT(GSpawnObject, (), (Id, Position, EnemySight, DistanceMax))

// One point of a path and the wait there, seconds.
struct GWayPoint {
  float X = 0.0f;
  float Y = 0.0f;
  float Z = 0.0f;
  float DelayTime = 0.0f;
};
BOOST_DESCRIBE_STRUCT(GWayPoint, (), (X, Y, Z, DelayTime))

struct GWayPath {
  int32_t Id = 0;
  std::vector<GWayPoint> Paths;
};
BOOST_DESCRIBE_STRUCT(GWayPath, (), (Id, Paths))

// Every record, in the order of the kinds: X(name, (own properties), their declarations)
// for GSD_<name> of the kind <name>.
#define G_SEQUENCE_RECORDS(X) \
  X(AllKillMonster, (BossKill), bool BossKill = false;) \
  X(PhaseStart, ()) \
  X(PhaseEnd, ()) \
  X(WaitBossDeath, ()) \
  X(WaitAllMonsterDeath, ()) \
  X(CutScene, ()) \
  X(CutSceneBoss, ()) \
  X(CutSceneBossKill, ()) \
  X(DeckChoose, ()) \
  X(FadeUI, ()) \
  X(GameStart, ()) \
  X(GameEnd, ()) \
  X(GameResult, ()) \
  X(HideHUD, ()) \
  X(HideUI, ()) \
  X(ShowHUD, ()) \
  X(ShowUI, ()) \
  X(ShowUIBossName, ()) \
  X(ShowUIMissionName, ()) \
  X(ShowUIStageName, ()) \
  X(SpawnMonsterGroup, (SpawnLists), std::vector<GSpawnObject> SpawnLists;) \
  X(SpawnNpcGroup, (SpawnLists), std::vector<GSpawnObject> SpawnLists;) \
  X(Waiting, ()) \
  X(MoveToPosition, (Points), std::vector<GPosition> Points;) \
  X(MoveToRandomPos, (Point, Radius), GPosition Point; float Radius = 0.0f;) \
  X(SpawnNpcWayPoint, (NpcId, Position, WayPath, LoopType), int32_t NpcId = 0; GPosition Position; GWayPath WayPath; int32_t LoopType = 0;) \
  X(SpawnPlayer, (Points), std::vector<GPosition> Points;) \
  X(SpawnNpcGroupRadius, (NpcId, Posiont, SpawnCount, Radius), int32_t NpcId = 0; GPosition Posiont; int32_t SpawnCount = 0; float Radius = 0.0f;) \
  X(SpawnBoss, (Spawn), GSpawnObject Spawn;) \
  X(QuestGuard, (Spawn), GSpawnObject Spawn;) \
  X(QuestDefense, (Spawn, Time, FailId), GSpawnObject Spawn; int32_t Time = 0; int32_t FailId = 0;) \
  X(QuestDestory, (Spawn, Time, FailId), GSpawnObject Spawn; int32_t Time = 0; int32_t FailId = 0;) \
  X(Teleport, (Points), std::vector<GPosition> Points;) \
  X(Dialog, ()) \
  X(WaitInteraction, ()) \
  X(ChangeCamera, ()) \
  X(IfTimeStart, ()) \
  X(IfTime, (IntervalTime), int32_t IntervalTime = 0;) \
  X(SpawnKavra, (Spawn), GSpawnObject Spawn;) \
  X(BossResetPos, (Position), GPosition Position;) \
  X(WaitLeastCount, (Count), int32_t Count = 0;) \
  X(PlayerResetPos, (Points), std::vector<GPosition> Points;) \
  X(SpawnPvp, (Group01, Group02), std::vector<GPosition> Group01; std::vector<GPosition> Group02;) \
  X(WaitingPvp, ()) \
  X(CameraLookAt, ()) \
  X(CinemaScene, ()) \
  X(PlayAnimation, ()) \
  X(CastSpellOnPlayer, (SpellId), int32_t SpellId = 0;) \
  X(SpawnAlliedMonster, (Spawn), GSpawnObject Spawn;) \
  X(SpawnEnvMonster, (Spawn), GSpawnObject Spawn;) \
  X(RecallCard, ()) \
  X(BossHpCheck, (HpPercent), int32_t HpPercent = 0;) \
  X(PhaseName, ())

#define G_SEQUENCE_RECORD_STRUCT(Name, Members, ...)                                \
  struct GSD_##Name : GSequenceBase {                                                \
    static constexpr SequenceTypeAttribute kSequenceType{Type_Sequence::Name};     \
    Type_Sequence SequenceType() const override { return kSequenceType.Type; }     \
    __VA_ARGS__                                                                      \
  };                                                                                 \
  BOOST_DESCRIBE_STRUCT(GSD_##Name, (GSequenceBase), Members)
G_SEQUENCE_RECORDS(G_SEQUENCE_RECORD_STRUCT)
#undef G_SEQUENCE_RECORD_STRUCT

// A record class found by its kind: its name and a new record at zero values.
struct SequenceRecordClass {
  std::string_view name;  // "GSD_SpawnBoss"
  Type_Sequence type;
  std::unique_ptr<GSequenceBase> (*make)();
};

// The class of the kind, or null for a kind without a record (None,
// SpawnNpcGroupRandomPos, an unknown number).
const SequenceRecordClass* FindSequenceRecordClass(Type_Sequence type);
// Every record class, in the order of the kinds.
const std::vector<SequenceRecordClass>& SequenceRecordClasses();
