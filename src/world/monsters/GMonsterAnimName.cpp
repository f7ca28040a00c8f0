/*
 * Builds the clip names of monsters and NPCs and caches them by table id. GetAnimName fills the
 * cache on the first request for an id, then reads it through Lookup; the derived classes differ
 * in the master-data row that gives the prefix. Join makes a single name on demand and leaves the
 * cache alone.
 */
#include "world/monsters/GMonsterAnimName.h"

#include "core/GLog.h"
#include "masterdata/tables/DBC_Monster.h"
#include "masterdata/tables/DBC_Npc.h"
#include "world/npcs/GNpcAnimName.h"

namespace {
// Lookup returns a reference, so its empty answer needs an object that outlives the call.
const std::string kEmpty;
}

// Never builds: the answer is nullptr until GetAnimName has run for this id.
const std::vector<std::string>* GCreatureAnimNames::Find(int32_t tableId) const {
  auto it = m_AnimNameList.find(tableId);
  return it == m_AnimNameList.end() ? nullptr : &it->second;
}

std::vector<std::string> GCreatureAnimNames::BuildList(int32_t tableId, const std::string_view* motions,
                                                       size_t count) const {
  Prefix prefix = FindPrefix(tableId);
  if (!prefix.found) {
    GLog::LogWarning("table find fail. {0}[{1}]", TableName(), tableId);
    return {};
  }
  if (prefix.animationName.empty() && !NamesWithoutPrefix()) return {};
  std::vector<std::string> list;
  list.reserve(count);
  // Position i must match the motion's enum value, because Lookup indexes with it: prefix "Wolf"
  // puts "Wolf_Battle_Stand" at 1 for a monster.
  for (size_t i = 0; i < count; ++i) list.push_back(prefix.animationName + "_" + std::string(motions[i]));
  return list;
}

std::string GCreatureAnimNames::Join(int32_t tableId, std::string_view animName) const {
  Prefix prefix = FindPrefix(tableId);
  // Nothing is cached here, so a missing row warns on every call, unlike the list path.
  if (!prefix.found) {
    GLog::LogWarning("table find fail. {0}[{1}]", TableName(), tableId);
    return "";
  }
  return prefix.animationName + "_" + std::string(animName);
}

const std::string& GCreatureAnimNames::Lookup(int32_t tableId, size_t index) const {
  auto it = m_AnimNameList.find(tableId);
  if (it == m_AnimNameList.end()) return kEmpty;
  return index < it->second.size() ? it->second[index] : kEmpty;
}

const std::string& GMonsterAnimName::GetAnimName(int32_t tableId, eAnim anim) {
  // An empty list is stored too, which stops a failed id from being built again. Map entries do
  // not move when others are added, so references handed out earlier stay valid.
  if (!m_AnimNameList.count(tableId)) m_AnimNameList.emplace(tableId, BuildMonsterAnimList(tableId));
  return Lookup(tableId, static_cast<size_t>(anim));
}

GCreatureAnimNames::Prefix GMonsterAnimName::FindPrefix(int32_t tableId) const {
  const DBC_Monster* row = DBC_Monster::GetById(tableId);
  return row ? Prefix{true, row->AnimationName} : Prefix{};
}

const std::string& GNpcAnimName::GetAnimName(int32_t tableId, eAnim anim) {
  if (!m_AnimNameList.count(tableId)) m_AnimNameList.emplace(tableId, BuildNpcAnimList(tableId));
  return Lookup(tableId, static_cast<size_t>(anim));
}

GCreatureAnimNames::Prefix GNpcAnimName::FindPrefix(int32_t tableId) const {
  const DBC_Npc* row = DBC_Npc::GetById(tableId);
  return row ? Prefix{true, row->AnimationName} : Prefix{};
}
