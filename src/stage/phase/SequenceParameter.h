#pragma once
// The authoring of a step's parameter object, shared by the graphs'
// CreateSequenceParameter: the object the step's field `field` holds is moved
// to `at`; without one a new object named `name` (followed by the next number
// of its kind when `numbered`) is made there with the component, handed to
// the step and put under the graph's object. Null when the main step is not
// of class S.

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace NodeGraph {

template <class S, class P, class Graph, class Main, class NumberOf>
engine::Component* MakeSequenceParameter(Graph& graph, Main* main, engine::Ref<P> S::*field, std::string name,
                                         bool numbered, const engine::Vector3& at, NumberOf numberOf) {
  auto* step = dynamic_cast<S*>(main);
  if (!step) return nullptr;
  if (P* existing = (step->*field).Get()) {
    existing->transform()->SetPosition(at);
    return existing;
  }
  if (numbered) {
    std::vector<engine::Component*> all;
    for (P* p : engine::GameObject::FindObjectsOfType<P>(true)) all.push_back(p);
    name += numberOf(all);
  }
  engine::GameObject* go = engine::GameObject::Create(std::move(name));
  P* made = go->AddComponent<P>();
  go->transform()->SetPosition(at);
  (step->*field).Reset(made);
  go->transform()->SetParent(graph.transform(), true);
  return made;
}

}  // namespace NodeGraph
