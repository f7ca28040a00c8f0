#pragma once
// The kinds of a stage sequence step: the stage phase steps (Seq_<name>) and
// their definition records (GSD_<name>) carry one each. SpawnNpcGroupRandomPos
// has neither; Max is the last kind, PhaseName.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_SEQUENCE_VALUES(X) \
  X(None, 0)                      \
  X(AllKillMonster, 1)            \
  X(PhaseStart, 2)                \
  X(PhaseEnd, 3)                  \
  X(WaitBossDeath, 4)             \
  X(WaitAllMonsterDeath, 5)       \
  X(CutScene, 6)                  \
  X(CutSceneBoss, 7)              \
  X(CutSceneBossKill, 8)          \
  X(DeckChoose, 9)                \
  X(FadeUI, 10)                   \
  X(GameStart, 11)                \
  X(GameEnd, 12)                  \
  X(GameResult, 13)               \
  X(HideHUD, 14)                  \
  X(HideUI, 15)                   \
  X(ShowHUD, 16)                  \
  X(ShowUI, 17)                   \
  X(ShowUIBossName, 18)           \
  X(ShowUIMissionName, 19)        \
  X(ShowUIStageName, 20)          \
  X(SpawnMonsterGroup, 21)        \
  X(SpawnNpcGroup, 22)            \
  X(Waiting, 23)                  \
  X(MoveToPosition, 24)           \
  X(MoveToRandomPos, 25)          \
  X(SpawnNpcGroupRandomPos, 26)   \
  X(SpawnNpcWayPoint, 27)         \
  X(SpawnPlayer, 28)              \
  X(SpawnNpcGroupRadius, 29)      \
  X(SpawnBoss, 30)                \
  X(QuestGuard, 31)               \
  X(QuestDefense, 32)             \
  X(QuestDestory, 33)             \
  X(Teleport, 34)                 \
  X(Dialog, 35)                   \
  X(WaitInteraction, 36)          \
  X(ChangeCamera, 37)             \
  X(IfTimeStart, 38)              \
  X(IfTime, 39)                   \
  X(SpawnKavra, 40)               \
  X(BossResetPos, 41)             \
  X(WaitLeastCount, 42)           \
  X(PlayerResetPos, 43)           \
  X(SpawnPvp, 44)                 \
  X(WaitingPvp, 45)               \
  X(CameraLookAt, 46)             \
  X(CinemaScene, 47)              \
  X(PlayAnimation, 48)            \
  X(CastSpellOnPlayer, 49)        \
  X(SpawnAlliedMonster, 50)       \
  X(SpawnEnvMonster, 51)          \
  X(RecallCard, 52)               \
  X(BossHpCheck, 53)              \
  X(PhaseName, 54)

// Max shares its number with PhaseName, so it stays out of the name table
// (the name of 54 is "PhaseName").
enum class Type_Sequence : int32_t { G_TYPE_SEQUENCE_VALUES(G_ENUM_X_ENUMERATOR) Max = PhaseName };
G_ENUM_NAMES(Type_Sequence)
