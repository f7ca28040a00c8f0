#pragma once
// Finders the phase and quest graphs share: over the graph components of the
// active objects in the loaded scenes, in hierarchy order.

#include <vector>

#include "engine/GameObject.h"

namespace NodeGraph {

// The first component T that `match` accepts, or null.
template <class T, class Match>
T* FindLoaded(Match match) {
  T* found = nullptr;
  engine::GameObject::ForEachLoadedObject(false, [&](engine::GameObject* go) {
    for (T* c : go->GetComponents<T>())
      if (match(*c)) {
        found = c;
        return false;
      }
    return true;
  });
  return found;
}

// Those of `all` that `match` accepts, in their order.
template <class T, class Match>
std::vector<T*> Matching(std::vector<T*> all, Match match) {
  std::erase_if(all, [&](const T* c) { return !match(*c); });
  return all;
}

}  // namespace NodeGraph
