#pragma once
// The components of one kind that take part in a frame phase (enabled, on
// active objects): they join in OnEnable and leave in OnDisable, which the
// engine runs before a component is destroyed, so the list never holds a freed
// component. One list per kind and engine (`ActiveList<T>::Current()`, a
// service state), in the order the components were enabled.
//
// A walk (`ForEach`) visits the components listed when it began; one that
// leaves during the walk is not reached, one that joins waits for the next walk.

#include <algorithm>
#include <vector>

#include "engine/Engine.h"

namespace engine {

template <class T>
class ActiveList {
 public:
  static ActiveList& Current() { return Engine::CurrentServiceState<ActiveList>(); }

  void Add(T* item) {
    if (std::find(m_items.begin(), m_items.end(), item) == m_items.end()) m_items.push_back(item);
  }
  void Remove(T* item) {
    std::erase(m_items, item);
    for (auto* walk : m_walks) std::replace(walk->begin(), walk->end(), item, static_cast<T*>(nullptr));
  }
  const std::vector<T*>& items() const { return m_items; }
  size_t size() const { return m_items.size(); }

  template <class F>
  void ForEach(F&& visit) {
    std::vector<T*> walk = m_items;
    m_walks.push_back(&walk);
    struct Done {
      std::vector<std::vector<T*>*>& walks;
      ~Done() { walks.pop_back(); }
    } done{m_walks};
    for (size_t i = 0; i < walk.size(); ++i)
      if (T* item = walk[i]) visit(*item);
  }

 private:
  std::vector<T*> m_items;
  std::vector<std::vector<T*>*> m_walks;
};

}  // namespace engine
