/*
 * Declares the steps as data-driven states: a step does its work in overrides of
 * Tutorial_StateBase hooks such as Init, PreLoad, OnStateBegin, Update and OnStateEnd. The public
 * fields named in BOOST_DESCRIBE_CLASS are a step's settings and can be enumerated by name; the
 * private fields stay out of that list and hold run-time state. Spawn steps also carry a reference
 * to an Implement component, whose field is registered per quest kind in
 * TutorialComponentTypes.cpp. The group and boss steps share their stats, and the making of
 * monster data from them, through Tutorial_MonsterStats.
 */
#pragma once
// The battle tutorial's steps: the fight (Tutorial_BattleStart lets the
// simulated world run until its end condition; Tutorial_AllKillMonster clears
// the field), the actors (player, monster groups, boss, Kavra creature: the
// spawn steps make simulated units, whose creation messages show them), the
// staging (camera turn, cinema, the boss's entrance), the dialogue, the pause
// and restart of the fight, the mana refill, and the ends of a tutorial
// (Tutorial_Complete for a guide tutorial, Tutorial_End for the battle
// tutorial, which hands the player over to the game server).
// Unless said otherwise a step moves on after its _Duration.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "core/ObjectArray.h"

#include "engine/Routine.h"
#include "engine/cinema/Cutscene.h"
#include "stage/phase/Implement_SpawnBoss.h"
#include "stage/phase/Implement_SpawnKavra.h"
#include "stage/phase/Implement_SpawnMonsterGroup.h"
#include "stage/phase/Implement_SpawnPlayer.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/eTutorialActionType.h"

class GMonster;
struct GMonsterData;

// The one step here that overrides Update and also takes combat events: the end condition may be
// met by a polled state or by one of the four handlers, and the rest of the class exists to serve
// that wait.
class Tutorial_BattleStart : public Tutorial_StateBase {
 public:
  // The numbers are written out, so reordering the names changes no value. Zero is MonsterAllKill,
  // which is also what m_eEndCondition starts with.
  enum class eBattleEndCondition : int32_t { MonsterAllKill = 0, FirstDamage = 1, FirstAttack = 2, CastSpell = 3,
                                             CheckHP = 4 };
  static constexpr int32_t kBossSpell = 451601;

  void OnStateBegin() override;
  void OnStateEnd() override;
  void Update() override;
  // The four handlers share one signature, an event name and its arguments, which is the shape the
  // card steps bind to CallBackFunc. Changing one parameter list would break such a binding.
  void OnDamageEvent(const std::string& name, const ObjectArray& args);
  void OnAttackEvent(const std::string& name, const ObjectArray& args);
  void OnChangeHPEvent(const std::string& name, const ObjectArray& args);
  void OnSpellCast(const std::string& name, const ObjectArray& args);

  eBattleEndCondition m_eEndCondition = eBattleEndCondition::MonsterAllKill;

  BOOST_DESCRIBE_CLASS(Tutorial_BattleStart, (Tutorial_StateBase), (m_eEndCondition), (), ())

 private:
  // Run-time state, kept out of the described list so that it can't be set as a step's setting.
  engine::Coroutine m_NextCoroutine;
  bool m_bUpdate = false;
};

class Tutorial_AllKillMonster : public Tutorial_StateBase {
 public:
  void OnStateBegin() override;

  BOOST_DESCRIBE_CLASS(Tutorial_AllKillMonster, (Tutorial_StateBase), (), (), ())
};

class Tutorial_SpawnPlayer : public Tutorial_StateBase {
 public:
  // Static and outside the described list, so these ids are the same for every instance and can't
  // be set per step like the fields below.
  static constexpr int32_t kSpells[] = {10101, 10601, 10801};

  void Init() override;
  void PreLoad() override;
  void OnStateBegin() override;

  // A new setting has to be declared here and also added to the BOOST_DESCRIBE_CLASS list below; a
  // field that is only declared compiles but is invisible to code that walks the described
  // members.
  std::string m_CharName;
  int32_t m_CharLevel = 1;
  int32_t m_BasicHP = 0;
  int32_t m_BasicMP = 0;
  int32_t m_RunSpeed = 0;
  int32_t m_MinDmg = 0;
  int32_t m_MaxDmg = 0;
  // ParameterOf takes a pointer to this member for Quest_Class_Type::PlayerSpawn, so it must stay
  // public and stay an engine::Ref for that registration to compile.
  engine::Ref<Phase::Implement_SpawnPlayer> m_Implement;

  BOOST_DESCRIBE_CLASS(Tutorial_SpawnPlayer, (Tutorial_StateBase),
                       (m_CharName, m_CharLevel, m_BasicHP, m_BasicMP, m_RunSpeed, m_MinDmg, m_MaxDmg, m_Implement),
                       (), ())
};

// The stats a spawn step gives its monsters.
class Tutorial_MonsterStats : public Tutorial_StateBase {
 public:
  int32_t m_Spell01 = 0;
  int32_t m_Spell02 = 0;
  int32_t m_HP = 0;
  int32_t m_MinDmg = 0;
  int32_t m_MaxDmg = 0;
  int32_t m_RunSpeed = 0;
  int32_t m_MonsterLevel = 1;

  BOOST_DESCRIBE_CLASS(Tutorial_MonsterStats, (Tutorial_StateBase),
                       (m_Spell01, m_Spell02, m_HP, m_MinDmg, m_MaxDmg, m_RunSpeed, m_MonsterLevel), (), ())

 protected:
  // Monster data of the table id at a place and heading, with these stats.
  std::shared_ptr<GMonsterData> MakeData(int32_t tableId, const engine::Vector3& pos, float yaw) const;
};

// Adds only the group's Implement reference; the stats come from the base class.
class Tutorial_SpawnMonsterGroup : public Tutorial_MonsterStats {
 public:
  void Init() override;
  void PreLoad() override;
  void OnStateBegin() override;

  engine::Ref<Phase::Implement_SpawnMonsterGroup> m_Implement;

  // Naming Tutorial_MonsterStats as the base keeps the inherited stats reachable when members are
  // enumerated with the inherited ones. With Tutorial_StateBase here instead, m_HP and the others
  // would drop out.
  BOOST_DESCRIBE_CLASS(Tutorial_SpawnMonsterGroup, (Tutorial_MonsterStats), (m_Implement), (), ())
};

class Tutorial_SpawnBoss : public Tutorial_MonsterStats {
 public:
  void Init() override;
  void PreLoad() override;
  void OnStateBegin() override;

  engine::Ref<Phase::Implement_SpawnBoss> m_Implement;
  // A third spell beside the two inherited ones. MakeData is a non-virtual member of the base,
  // which doesn't declare this field, so applying it is left to the boss step.
  int32_t m_Spell03 = 0;

  BOOST_DESCRIBE_CLASS(Tutorial_SpawnBoss, (Tutorial_MonsterStats), (m_Implement, m_Spell03), (), ())
};

// Derives from Tutorial_StateBase directly, so unlike the group and boss steps it has no stat
// settings and no MakeData.
class Tutorial_SpawnKavra : public Tutorial_StateBase {
 public:
  void Init() override;
  void OnStateBegin() override;

  engine::Ref<Phase::Implement_SpawnKavra> m_Implement;

  BOOST_DESCRIBE_CLASS(Tutorial_SpawnKavra, (Tutorial_StateBase), (m_Implement), (), ())
};

class Tutorial_CameraLookAt : public Tutorial_StateBase {
 public:
  void OnStateBegin() override;

  int32_t m_LookAtID = 0;

  BOOST_DESCRIBE_CLASS(Tutorial_CameraLookAt, (Tutorial_StateBase), (m_LookAtID), (), ())
};

class Tutorial_CinemaPlay : public Tutorial_StateBase {
 public:
  void OnStateBegin() override;
  void OnStateEnd() override;
  // A separate hook from the PreLoad that the spawn steps override, so cinema loading can be run
  // apart from unit loading.
  void PreLoadCinema() override;
  void UnLoadCinemaScene();
  // The cut-scene frame closed (the player skips): on next frame.
  void OnFrameClosed();

  int32_t m_CinemaID = 0;
  std::string m_SceneName;
  int32_t m_TutorialID = 0;

  BOOST_DESCRIBE_CLASS(Tutorial_CinemaPlay, (Tutorial_StateBase), (m_CinemaID, m_SceneName, m_TutorialID), (), ())

 private:
  // Held as a Ref instead of an owning pointer, like the other engine objects these steps refer
  // to; check it before use, since the scene can be unloaded while the step still exists.
  engine::Ref<engine::Cutscene> m_CutScene;
  engine::Coroutine m_Coroutine;
};

class Tutorial_CutSceneBoss : public Tutorial_StateBase {
 public:
  void OnStateBegin() override;
  void OnStateEnd() override;
  void OnCutScene();
  engine::Routine ShowName(float t);
  engine::Routine EndName(float t);
  engine::Routine FadeIn(float t);

  bool m_ShowBossName = true;
  float m_BeginName = 0.0f;
  float m_NameDuration = 1.5f;
  bool m_FadeIn = true;
  float m_FadeDuration = 0.2f;

  BOOST_DESCRIBE_CLASS(Tutorial_CutSceneBoss, (Tutorial_StateBase),
                       (m_ShowBossName, m_BeginName, m_NameDuration, m_FadeIn, m_FadeDuration), (), ())

 private:
  engine::Ref<GMonster> m_Boss;
  // One handle for each of the two name routines, so that either can be stopped without touching
  // the other.
  engine::Coroutine ShowNameCoroutine;
  engine::Coroutine EndNameCoroutine;
};

class Tutorial_Dialog : public Tutorial_StateBase {
 public:
  using eTutorialActionType = ::eTutorialActionType;

  void OnStateBegin() override;
  void OnStateEnd() override;
  void DialogResult(bool ok);

  eTutorialActionType m_eActionType = eTutorialActionType::OnlyScript;
  std::string m_strUIName;
  int32_t m_TutorialScriptID = 0;
  bool m_bSkipEnable = false;

  BOOST_DESCRIBE_CLASS(Tutorial_Dialog, (Tutorial_StateBase),
                       (m_eActionType, m_strUIName, m_TutorialScriptID, m_bSkipEnable), (), ())
};

// Overrides OnStateBegin alone, so this class undoes nothing when the step ends and the pause can
// last across the steps that follow, until another step lifts it.
class Tutorial_PauseGame : public Tutorial_StateBase {
 public:
  void OnStateBegin() override;
  BOOST_DESCRIBE_CLASS(Tutorial_PauseGame, (Tutorial_StateBase), (), (), ())
};

// Keeps no handle or request from the pausing step, so the two are tied only by their order in the
// sequence.
class Tutorial_RestartGame : public Tutorial_StateBase {
 public:
  void OnStateBegin() override;
  BOOST_DESCRIBE_CLASS(Tutorial_RestartGame, (Tutorial_StateBase), (), (), ())
};

class Tutorial_FillMP : public Tutorial_StateBase {
 public:
  void OnStateBegin() override;
  BOOST_DESCRIBE_CLASS(Tutorial_FillMP, (Tutorial_StateBase), (), (), ())
};

class Tutorial_Complete : public Tutorial_StateBase {
 public:
  void OnStateBegin() override;
  // Lets touch through again at the end, the opposite of the guide and movement steps, whose ends
  // block it for the step that follows.
  void OnStateEnd() override { BlockTouch(false); }
  BOOST_DESCRIBE_CLASS(Tutorial_Complete, (Tutorial_StateBase), (), (), ())
};

class Tutorial_End : public Tutorial_StateBase {
 public:
  void OnStateBegin() override;
  void OnStateEnd() override { BlockTouch(false); }
  BOOST_DESCRIBE_CLASS(Tutorial_End, (Tutorial_StateBase), (), (), ())
};
