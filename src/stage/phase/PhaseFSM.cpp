#include "stage/phase/PhaseFSM.h"

#include "engine/GameObject.h"

namespace Phase {

namespace {
std::vector<PhaseFSM*> Named(std::vector<PhaseFSM*> all, std::string_view name) {
  std::erase_if(all, [name](const PhaseFSM* fsm) { return fsm->fsmName != name; });
  return all;
}
}  // namespace

PhaseFSM* PhaseFSM::FindFSM() { return engine::GameObject::FindObjectOfType<PhaseFSM>(); }

PhaseFSM* PhaseFSM::FindFSM(std::string_view name) {
  PhaseFSM* found = nullptr;
  engine::GameObject::ForEachLoadedObject(false, [&](engine::GameObject* go) {
    for (PhaseFSM* fsm : go->GetComponents<PhaseFSM>())
      if (fsm->fsmName == name) {
        found = fsm;
        return false;
      }
    return true;
  });
  return found;
}

std::vector<PhaseFSM*> PhaseFSM::FindFSMs(std::string_view name) {
  return Named(engine::GameObject::FindObjectsOfType<PhaseFSM>(), name);
}

PhaseFSM* PhaseFSM::FindFSM(const engine::GameObject* gameObject, std::string_view name) {
  std::vector<PhaseFSM*> found = FindFSMs(gameObject, name);
  return found.empty() ? nullptr : found.front();
}

std::vector<PhaseFSM*> PhaseFSM::FindFSMs(const engine::GameObject* gameObject, std::string_view name) {
  if (!gameObject) return {};
  return Named(gameObject->GetComponents<PhaseFSM>(), name);
}

}  // namespace Phase
