#pragma once
// A list of objects with two switches: the first n on, or exactly one on.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class GUIActiveMgr : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> m_Data;
  BOOST_DESCRIBE_CLASS(GUIActiveMgr, (), (m_Data), (), ())

  // Objects before `idx` shown, the rest hidden; only changed ones are touched.
  void UnderIdxOn(int idx) {
    for (size_t i = 0; i < m_Data.size(); ++i)
      if (engine::GameObject* go = m_Data[i].Get(); go && go->activeSelf() != (static_cast<int>(i) < idx))
        go->SetActive(static_cast<int>(i) < idx);
  }
  // Only the object at `idx` shown (none for an index outside the list).
  void PeekIdxOn(int idx) {
    for (size_t i = 0; i < m_Data.size(); ++i)
      if (engine::GameObject* go = m_Data[i].Get()) go->SetActive(static_cast<int>(i) == idx);
  }
};
