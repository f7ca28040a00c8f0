/*
 * Builds pick lists from the master data and looks after the previewed character. Start fills the
 * lists through Initialize unless a game mode runs. The setters turn a template name into an index
 * through maps filled along with the lists, and the getters return the row at that index.
 * InitAnimList starts the coroutine that collects animation names, and Destroy stops it.
 */
#include "presentation/devtools/GCPreviewer.h"

#include <algorithm>
#include <set>

#include "core/GLog.h"
#include "engine/anim/Animation.h"
#include "masterdata/enumtables/DBC_Type_Job.h"
#include "masterdata/tables/DBC_Monster.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/tables/DBC_Player.h"
#include "startup/GMainModeMgr.h"
#include "world/objects/GCharacter.h"
#include "world/objects/GObjectMgr.h"

namespace {

// The part of a template name before its first "_".
std::string FirstPart(const std::string& name) { return name.substr(0, name.find('_')); }

// One row per template name (the first met), those whose first part is
// `prefix`, sorted by name; the indexer maps each name to its place.
template <class Row>
void FillTemplates(const std::vector<const Row*>& rows, const std::string& prefix, std::vector<const Row*>& listDB,
                   std::vector<std::string>& listName, std::map<std::string, int>& indexer) {
  std::set<std::string> seen;
  listDB.clear();
  for (const Row* row : rows)
    if (seen.insert(row->Prefab).second && FirstPart(row->Prefab) == prefix) listDB.push_back(row);
  // Sorting comes before names and indexes are taken, because row, name and index must agree on
  // the position.
  std::stable_sort(listDB.begin(), listDB.end(), [](const Row* a, const Row* b) { return a->Prefab < b->Prefab; });
  for (const Row* row : listDB) {
    // The size before the push equals the row's place in listDB only if listName started empty, so
    // Initialize has to clear the name lists and the maps first.
    indexer[row->Prefab] = static_cast<int>(listName.size());
    listName.push_back(row->Prefab);
  }
}

// An index outside the list gives null, which includes the default pick of 0 on an empty list, so
// callers of the getters must check.
template <class Row>
const Row* At(const std::vector<const Row*>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : nullptr;
}

}  // namespace

void GCPreviewer::Start() {
  if (GMainModeMgr::Get()->IsGameMode()) {
    GLog::LogWarning("Some Scene has GCPreview Object");
    // Destroying the component leads to OnDestroy, which copes with a character and a routine that
    // were never set.
    engine::Object::Destroy(this);
    return;
  }
  Initialize();
}

void GCPreviewer::OnDestroy() { Destroy(); }

void GCPreviewer::Initialize() {
  ListMonsterName.clear();
  ListPlayerName.clear();
  ListNpcName.clear();
  ListAnimName.clear();
  m_MonIndexer.clear();
  m_NpcIndexer.clear();
  FillTemplates(DBC_Monster::Select(), "MO", ListMonsterDB, ListMonsterName, m_MonIndexer);
  // The prefix works out as "NP" and must equal the whole first part, so "NP_A" is listed and
  // "NPC_A" is not.
  FillTemplates(DBC_Npc::Select(), std::string("NPC").substr(0, 2), ListNpcDB, ListNpcName, m_NpcIndexer);
  ListPlayerDB = DBC_Player::Select();
  for (const DBC_Player* row : ListPlayerDB) {
    const DBC_Type_Job* job = DBC_Type_Job::GetById(static_cast<uint8_t>(row->ID));
    // A row without a job gets an empty name instead of being skipped, which keeps ListPlayerName
    // aligned with ListPlayerDB and PlayerIdx valid for both.
    ListPlayerName.push_back(job ? job->Name() : std::string());
  }
}

const DBC_Player* GCPreviewer::GetCurPlayer() const { return At(ListPlayerDB, PlayerIdx); }
const DBC_Monster* GCPreviewer::GetCurMonster() const { return At(ListMonsterDB, MonsterIdx); }
const DBC_Npc* GCPreviewer::GetCurNpc() const { return At(ListNpcDB, NpcIdx); }

void GCPreviewer::SetMonsterIdx(const std::string& name) {
  auto it = m_MonIndexer.find(name);
  if (it == m_MonIndexer.end()) {
    GLog::LogWarning("Can't Find this name : {0}", name);
    return;
  }
  MonsterIdx = it->second;
}

void GCPreviewer::SetNpcIdx(const std::string& name) {
  auto it = m_NpcIndexer.find(name);
  if (it == m_NpcIndexer.end()) {
    GLog::LogWarning("Can't Find this name : {0}", name);
    return;
  }
  NpcIdx = it->second;
}

void GCPreviewer::InitAnimList() { m_Routine = StartCoroutine(ListAnimations()); }

engine::Routine GCPreviewer::ListAnimations() {
  GCharacter* character = MyCharacter.Get();
  if (character && !character->GetAnimation()) co_await engine::NextFrame{};
  ListAnimName.clear();
  // Read again after the wait, since the character may have been destroyed during that frame and
  // the earlier pointer would then dangle.
  character = MyCharacter.Get();
  if (engine::Animation* animation = character ? character->GetAnimation() : nullptr)
    for (const auto& state : animation->states())
      if (state) ListAnimName.push_back(state->name());
  if (!ListAnimName.empty()) PickedAnimName = ListAnimName.front();
  m_Routine = engine::Coroutine();
}

void GCPreviewer::Destroy() {
  // The character or the object manager may already be gone, in which case nothing is removed.
  if (GCharacter* character = MyCharacter.Get())
    if (GObjectMgr* objects = GObjectMgr::Get()) objects->Remove(character->GetObjectID());
  if (m_Routine) StopCoroutine(m_Routine);
  // Clearing the handle lets Destroy run twice, by hand and again from OnDestroy, without stopping
  // the same routine again.
  m_Routine = engine::Coroutine();
}
