#pragma once
// Player clip names: "CH_<Job>_<Action>", the job's name of Type_Job and the
// action's name of eAnim. Each job's 43 names are formatted once, on the first
// request for that job, and kept for the run.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumNames.h"
#include "core/GSingletoneByClass.h"
#include "masterdata/types/Type_Job.h"

#define G_PLAYER_ANIM_VALUES(X) \
  X(Common_Range_Start, 0) \
  X(Common_Stand_BoosterStart, 1) \
  X(Common_Stand_BoosterLoop, 2) \
  X(Common_Stand_BoosterEnd, 3) \
  X(Common_Move_Booster, 4) \
  X(Common_LobbyAction, 5) \
  X(Common_UI_Idle, 6) \
  X(Common_UI_Loading, 7) \
  X(Common_UI_Loading_Loop, 8) \
  X(Common_Range_End, 9) \
  X(Common_Emotion_Stand, 10) \
  X(World_Range_Start, 11) \
  X(World_Spawn, 12) \
  X(World_Stand, 13) \
  X(World_Move_Walk, 14) \
  X(World_Move_Run, 15) \
  X(World_Range_End, 16) \
  X(Battle_Range_Start, 17) \
  X(Battle_Spawn, 18) \
  X(Battle_Stand, 19) \
  X(Battle_Move_Walk, 20) \
  X(Battle_Move_Run, 21) \
  X(Battle_Hit_01, 22) \
  X(Battle_Hit_02, 23) \
  X(Battle_Hit_Air, 24) \
  X(Battle_StandDeath, 25) \
  X(Battle_BlowDeath, 26) \
  X(Battle_Revive, 27) \
  X(Battle_KnockBack, 28) \
  X(Battle_KnockDown, 29) \
  X(Battle_Float_Start, 30) \
  X(Battle_Float_Loop, 31) \
  X(Battle_Float_End, 32) \
  X(Battle_FallDown_Start, 33) \
  X(Battle_FallDown_Loop, 34) \
  X(Battle_FallDown_End, 35) \
  X(Battle_Faint_Loop, 36) \
  X(Battle_Emotion_Win, 37) \
  X(Battle_Emotion_Win_Loop, 38) \
  X(Battle_Emotion_Lose, 39) \
  X(Battle_Emotion_Lose_Loop, 40) \
  X(Battle_Range_End, 41) \
  X(eMax, 42)

class GPlayerAnimName : public GSingletoneByClass<GPlayerAnimName> {
 public:
  enum class eAnim : int32_t { G_PLAYER_ANIM_VALUES(G_ENUM_X_ENUMERATOR) };
  static constexpr std::string_view kNames[] = {
#define G_PLAYER_ANIM_NAME(name, value) #name,
      G_PLAYER_ANIM_VALUES(G_PLAYER_ANIM_NAME)
#undef G_PLAYER_ANIM_NAME
  };
  static constexpr size_t kCount = std::size(kNames);

  void Init() {}
  // Every action's clip name of the job, indexed by the action.
  std::vector<std::string> BuildPlayerAnimList(Type_Job jobType) const;
  // The stored name; empty (with a warning) for an action outside eAnim.
  const std::string& GetAnimName(Type_Job jobType, eAnim enumValue);
  std::string BuildAnimName(Type_Job jobType, std::string_view animName) const;
  // The clip name without the job's "CH_<Job>_" tag; a name that does not
  // begin with that tag comes back unchanged, with a warning.
  std::string RemoveHeadTag(Type_Job jobType, const std::string& animationName) const;

 private:
  friend class GSingletoneByClass<GPlayerAnimName>;
  GPlayerAnimName() = default;
  std::map<Type_Job, std::vector<std::string>> m_AnimNameList;
};
