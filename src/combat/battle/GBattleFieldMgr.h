#pragma once
// What a battle field being loaded will spawn, gathered while it loads and
// then made ready before its objects come: the monsters' icons, one pooled
// instance per monster and its spells, and the counted instances per NPC.
//
// Contract: the server's announcement and the stage steps' preload passes add
// ids (each id counted up to m_PreLoadLimitCount); the game mode's NPC preload
// step calls PreLoad, which empties both lists, so ids added later wait for
// the next PreLoad. Monster ids without a row are skipped. Main thread only.

#include <cstdint>
#include <map>
#include <vector>

#include "core/GSingletoneByComponent.h"

class GBattleFieldMgr : public GSingletoneByComponent<GBattleFieldMgr> {
 public:
  std::map<int32_t, int32_t> m_PreLoadMonsterList;
  std::map<int32_t, int32_t> m_PreLoadNpcList;
  int32_t m_PreLoadLimitCount = 4;

  void AddPreLoadMonsterList(const std::vector<int32_t>& list);
  void AddPreLoadMonster(int32_t monsterId);
  void AddPreLoadNpcList(const std::vector<int32_t>& list);
  void AddPreLoadNpc(int32_t npcId);
  void AddPreLoadData(std::map<int32_t, int32_t>& map, int32_t targetId);
  void PreLoad();
  void Clear();
};
