/*
 * Gathers ids into two maps of counters and later spends them in one pass. The four public adders
 * all go through AddPreLoadData. PreLoad works through the monsters first and collects their spell
 * ids in a local list, hands that list to GSpellCtrl in a single call, then creates the NPCs and
 * clears both maps.
 */
#include "combat/battle/GBattleFieldMgr.h"

#include <algorithm>

#include "combat/GCombatWindows.h"
#include "combat/spells/GSpellCtrl.h"
#include "masterdata/tables/DBC_Monster.h"
#include "startup/GPathUtil.h"
#include "world/objects/GObjectMgr.h"

void GBattleFieldMgr::AddPreLoadMonsterList(const std::vector<int32_t>& list) {
  for (int32_t id : list) AddPreLoadData(m_PreLoadMonsterList, id);
}

void GBattleFieldMgr::AddPreLoadMonster(int32_t monsterId) { AddPreLoadData(m_PreLoadMonsterList, monsterId); }

void GBattleFieldMgr::AddPreLoadNpcList(const std::vector<int32_t>& list) {
  for (int32_t id : list) AddPreLoadData(m_PreLoadNpcList, id);
}

void GBattleFieldMgr::AddPreLoadNpc(int32_t npcId) { AddPreLoadData(m_PreLoadNpcList, npcId); }

void GBattleFieldMgr::AddPreLoadData(std::map<int32_t, int32_t>& map, int32_t targetId) {
  auto it = map.find(targetId);
  if (it == map.end()) {
    map.emplace(targetId, 1);
    return;
  }
  // The count stops at the limit: with the default of 4, a fifth add of the same id leaves it at
  // 4.
  it->second = it->second < m_PreLoadLimitCount ? it->second + 1 : m_PreLoadLimitCount;
}

void GBattleFieldMgr::PreLoad() {
  std::vector<int32_t> spells;
  GObjectMgr* objects = GObjectMgr::Get();
  for (const auto& [id, count] : m_PreLoadMonsterList) {
    const DBC_Monster* row = DBC_Monster::GetById(id);
    if (!row) continue;
    if (!row->Icon.empty())
      GCombatWindows::Get().PreloadTexture(GPathUtil::Get()->BuildMonsterTexPath(row->Icon));
    // Monsters get one instance whatever their count; the NPC loop below is where the count
    // matters.
    if (objects) objects->PreCreateMonster(id, 1);
    // Monsters often share spells, so an id already in the list is not added again.
    for (int32_t spell : {row->NSpell01, row->NSpell02, row->NSpell03, row->Spell01, row->Spell02, row->Spell03,
                          row->Spell04, row->Spell05})
      if (std::find(spells.begin(), spells.end(), spell) == spells.end()) spells.push_back(spell);
  }
  GSpellCtrl::PreLoadSpell(spells, nullptr);
  if (objects)
    for (const auto& [id, count] : m_PreLoadNpcList) objects->PreCreateNpc(id, count);
  Clear();
}

void GBattleFieldMgr::Clear() {
  m_PreLoadMonsterList.clear();
  m_PreLoadNpcList.clear();
}
