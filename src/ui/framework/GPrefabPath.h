#pragma once
// A template-path field filled in window templates: the path of a window part,
// fetched from and given back to the interface template pool (GUIPoolMgr). In a
// template it reads
//   {"m_strPrefabPath": "UI/Parts/ItemSlot"}

#include <boost/describe/class.hpp>

#include <string>

#include "engine/GameObject.h"

class GPrefabPath {
 public:
  // A pooled instance under `parent` (may be null), or null.
  engine::GameObject* GetInstance(engine::GameObject* parent = nullptr) const;
  void Free(engine::GameObject* InstanceObj) const;
  bool IsValid() const { return !m_strPrefabPath.empty(); }
  void OverridePath(const std::string& path) { m_strPrefabPath = path; }
  const std::string& Path() const { return m_strPrefabPath; }

 private:
  std::string m_strPrefabPath;
  BOOST_DESCRIBE_CLASS(GPrefabPath, (), (), (), (m_strPrefabPath))
};
