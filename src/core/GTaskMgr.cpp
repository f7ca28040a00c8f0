/*
 * Ties each registered name to a group on its own scene object: making a group creates both,
 * removing it gives up both. A group calls RemoveGroup itself when its run ends, while Clear stops
 * and drops all of them.
 */
#include "core/GTaskMgr.h"

#include "core/GLog.h"
#include "core/GSingletoneUtil.h"
#include "engine/Engine.h"

GTaskGroup* GTaskMgr::MakeTaskGroup(const std::string& name, std::shared_ptr<GProgressPrint> print) {
  if (m_TaskGroups.count(name)) {
    GLog::LogTask("already taskgroup key! [{0}]", name);
    return nullptr;
  }
  GTaskGroup* group = GSingletoneUtil::CreateInstance<GTaskGroup>(nullptr, "");
  group->Name = name;
  group->ProgressPrint = std::move(print);
  if (auto* e = engine::Engine::Current()) e->scenes().DontDestroyOnLoad(group->gameObject());
  m_TaskGroups[name] = group;
  return group;
}

void GTaskMgr::RemoveGroup(GTaskGroup* taskGroup) {
  if (!taskGroup) return;
  auto it = m_TaskGroups.find(taskGroup->Name);
  // Only the group registered under the name leaves the map.
  if (it != m_TaskGroups.end() && it->second.Raw() == taskGroup)
    m_TaskGroups.erase(it);
  else
    GLog::LogTask("find not taskgrup key! [{0}]", taskGroup->Name);
  // The object goes even when the name was not found or belongs to another group.
  if (auto* go = taskGroup->gameObject()) engine::Object::Destroy(go);
}

void GTaskMgr::Clear() {
  // The loop walks a local map, so changes to the registry during it cannot invalidate the
  // iterator.
  auto groups = std::move(m_TaskGroups);
  // A moved-from map has no guaranteed content, hence the explicit clear.
  m_TaskGroups.clear();
  for (auto& [name, ref] : groups) {
    GTaskGroup* group = ref.Get();
    if (!group) continue;
    group->Clear();
    if (auto* go = group->gameObject()) engine::Object::Destroy(go);
  }
}

GTaskGroup* GTaskMgr::FindGroup(const std::string& name) const {
  auto it = m_TaskGroups.find(name);
  return it == m_TaskGroups.end() ? nullptr : it->second.Get();
}
