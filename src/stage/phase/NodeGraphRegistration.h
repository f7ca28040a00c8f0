#pragma once
// Registering the behaviour kinds of a node graph (NodeGraph.h) for templates,
// and the generic link cleaners over described values. Include only in the
// registration files (it pulls in engine/TemplateFields.h).
//
//   NodeGraph::RegisterBehaviour<Phase::PhaseGraph, Seq_GameStart>("Seq_GameStart");
//
// registers the component type with its described fields and tells the machine
// how to clear that kind's links to a deleted state.

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <type_traits>
#include <vector>

#include "engine/TemplateFields.h"
#include "stage/phase/NodeGraph.h"

namespace NodeGraph {

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
}  // namespace detail

// A StateLink that targets the state loses its target; a list is visited by
// element; a described record (the behaviour itself included) member by
// member; anything else (numbers, texts, references to objects) is left alone.
template <class G>
template <class T>
void FSMInternal<G>::DisconectStateObject(T& obj, int32_t stateID) {
  if constexpr (std::is_same_v<T, StateLink>) {
    if (obj.stateID == stateID) obj.stateID = 0;
  } else if constexpr (detail::IsVector<T>::value) {
    DisconectStateArray(obj, stateID);
  } else if constexpr (boost::describe::has_describe_members<T>::value && !std::is_enum_v<T>) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>(
        [&](auto D) { DisconectStateObject(obj.*D.pointer, stateID); });
  }
}

template <class G>
template <class T>
void FSMInternal<G>::DisconectStateArray(std::vector<T>& list, int32_t stateID) {
  for (T& element : list) DisconectStateObject(element, stateID);
}

// Registers a behaviour kind T of flavour G under `name`; returns the builder
// for further entries (methods, bases).
template <class G, class T>
engine::ComponentTypeBuilder<T> RegisterBehaviour(std::string name) {
  static_assert(std::is_base_of_v<typename G::Behaviour, T>, "a behaviour of the flavour");
  FSMInternal<G>::RegisterLinkCleaner(std::type_index(typeid(T)), [](typename G::Behaviour& b, int32_t stateID) {
    FSMInternal<G>::DisconectStateObject(static_cast<T&>(b), stateID);
  });
  return engine::RegisterComponent<T>(std::move(name));
}

}  // namespace NodeGraph
