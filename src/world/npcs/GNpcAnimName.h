/*
 * Supplies NPC clip names by table id and motion. The shared base class joins prefix and name,
 * while this class provides the motion list and the prefix lookup; GNpcStateBase asks it for the
 * clip to play.
 */
#pragma once
// NPC clip names, by table id (see GMonsterAnimName for the rules).

#include "world/monsters/GMonsterAnimName.h"

class GNpcAnimName : public GSingletoneByClass<GNpcAnimName>, public GCreatureAnimNames {
 public:
  // Enum and kNames expand from the same list, so a motion added there reaches both in the same
  // order.
  enum class eAnim : int32_t { G_NPC_ANIM_VALUES(G_ENUM_X_ENUMERATOR) };
  static constexpr std::string_view kNames[] = {G_NPC_ANIM_VALUES(G_ANIM_NAME_TEXT)};

  void Init() {}
  const std::string& GetAnimName(int32_t tableId, eAnim anim);
  std::string BuildAnimName(int32_t tableId, std::string_view animName) const { return Join(tableId, animName); }
  std::vector<std::string> BuildNpcAnimList(int32_t tableId) const {
    return BuildList(tableId, kNames, std::size(kNames));
  }

 protected:
  Prefix FindPrefix(int32_t tableId) const override;
  bool NamesWithoutPrefix() const override { return true; }
  const char* TableName() const override { return "DBC_Npc"; }

 private:
  friend class GSingletoneByClass<GNpcAnimName>;
  GNpcAnimName() = default;
};
