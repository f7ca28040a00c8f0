#pragma once
// The data holder of the character previewer tool (built with the developer
// tools only): the pick lists of player jobs, monster templates and NPC
// templates, the character being previewed and the names of its animations.
// The controls that pick entries, spawn the character and play an animation
// belong to the tool scene. In a scene where a game mode runs it destroys
// itself at its start.

#include <map>
#include <string>
#include <vector>

#include "core/GSingletoneByComponent.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "net/protocol/ObjectGuid.h"

class DBC_Monster;
class DBC_Npc;
class DBC_Player;
class GCharacter;

class GCPreviewer : public GSingletoneByComponent<GCPreviewer> {
 public:
  void Start() override;
  void Update() override {}
  void OnDestroy() override;

  // Fills the lists: monster templates whose name's first "_" part is "MO",
  // NPC templates whose first part is "NP" (one row per template, sorted by
  // name), and every player row with its job's name.
  void Initialize();
  const DBC_Player* GetCurPlayer() const;
  const DBC_Monster* GetCurMonster() const;
  const DBC_Npc* GetCurNpc() const;
  // Picks the entry of that template name; an unknown name warns and keeps the pick.
  void SetMonsterIdx(const std::string& name);
  void SetNpcIdx(const std::string& name);
  // Lists the animations of MyCharacter (waiting one frame for its animation
  // component at most) and picks the first.
  void InitAnimList();
  // Removes the previewed character from the object manager and stops the listing.
  void Destroy();
  bool IsListingAnimations() const { return static_cast<bool>(m_Routine); }

  std::vector<const DBC_Player*> ListPlayerDB;
  std::vector<std::string> ListPlayerName;
  int PlayerIdx = 0;
  std::vector<const DBC_Monster*> ListMonsterDB;
  std::vector<std::string> ListMonsterName;
  int MonsterIdx = 0;
  std::vector<const DBC_Npc*> ListNpcDB;
  std::vector<std::string> ListNpcName;
  int NpcIdx = 0;
  engine::Ref<GCharacter> MyCharacter;
  std::vector<std::string> ListAnimName;
  std::string PickedAnimName;
  ObjectTypeId ObjType = ObjectTypeId::Object;

 private:
  engine::Routine ListAnimations();

  std::map<std::string, int> m_MonIndexer;
  std::map<std::string, int> m_NpcIndexer;
  engine::Coroutine m_Routine;
};
