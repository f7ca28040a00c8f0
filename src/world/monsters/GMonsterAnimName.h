#pragma once
// Monster and NPC clip names: the row's AnimationName, an underscore and the
// motion's name, built once per table id and kept for the run. A table id
// without a row warns once; from then on (and for a monster row without a
// prefix) every motion's name is empty. An NPC row without a prefix gives
// names that begin with the underscore.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumNames.h"
#include "core/GSingletoneByClass.h"

#define G_MONSTER_ANIM_VALUES(X) \
  X(Battle_Spawn, 0) \
  X(Battle_Stand, 1) \
  X(Battle_Move_Walk, 2) \
  X(Battle_Move_Run, 3) \
  X(Battle_Move_Right, 4) \
  X(Battle_Move_Left, 5) \
  X(Battle_Hit_01, 6) \
  X(Battle_Hit_02, 7) \
  X(Battle_Hit_Air, 8) \
  X(Battle_StandDeath, 9) \
  X(Battle_BlowDeath, 10) \
  X(Battle_KnockBack, 11) \
  X(Battle_KnockDown, 12) \
  X(Battle_Float_Start, 13) \
  X(Battle_Float_Loop, 14) \
  X(Battle_Float_End, 15) \
  X(Battle_FallDown_Start, 16) \
  X(Battle_FallDown_Loop, 17) \
  X(Battle_FallDown_End, 18) \
  X(Battle_Faint_Loop, 19) \
  X(Battle_BossSpawn, 20) \
  X(Battle_Idle, 21) \
  X(eMax, 22)

#define G_NPC_ANIM_VALUES(X) \
  X(Common_Emotion_Stand, 0) \
  X(World_Stand, 1) \
  X(World_Move_Walk, 2) \
  X(World_Move_Run, 3) \
  X(World_Spawn, 4) \
  X(World_UI_Idle, 5) \
  X(eMax, 6)

#define G_ANIM_NAME_TEXT(name, value) #name,

// The shared part of the two tables: Row is the master-data row class.
class GCreatureAnimNames {
 public:
  // The clip name of a motion index, "" when the list is empty or the index is out of it.
  const std::string& Lookup(int32_t tableId, size_t index) const;
  const std::vector<std::string>* Find(int32_t tableId) const;

  struct Prefix {
    bool found = false;
    std::string animationName;
  };

 protected:
  virtual ~GCreatureAnimNames() = default;
  virtual Prefix FindPrefix(int32_t tableId) const = 0;
  // Whether a row with an empty prefix still gets names ("_" + motion).
  virtual bool NamesWithoutPrefix() const = 0;
  virtual const char* TableName() const = 0;
  std::vector<std::string> BuildList(int32_t tableId, const std::string_view* motions, size_t count) const;
  std::string Join(int32_t tableId, std::string_view animName) const;

  std::map<int32_t, std::vector<std::string>> m_AnimNameList;
};

class GMonsterAnimName : public GSingletoneByClass<GMonsterAnimName>, public GCreatureAnimNames {
 public:
  enum class eAnim : int32_t { G_MONSTER_ANIM_VALUES(G_ENUM_X_ENUMERATOR) };
  static constexpr std::string_view kNames[] = {G_MONSTER_ANIM_VALUES(G_ANIM_NAME_TEXT)};

  void Init() {}
  const std::string& GetAnimName(int32_t tableId, eAnim anim);
  std::string BuildAnimName(int32_t tableId, std::string_view animName) const { return Join(tableId, animName); }
  std::vector<std::string> BuildMonsterAnimList(int32_t tableId) const {
    return BuildList(tableId, kNames, std::size(kNames));
  }

 protected:
  Prefix FindPrefix(int32_t tableId) const override;
  bool NamesWithoutPrefix() const override { return false; }
  const char* TableName() const override { return "DBC_Monster"; }

 private:
  friend class GSingletoneByClass<GMonsterAnimName>;
  GMonsterAnimName() = default;
};
