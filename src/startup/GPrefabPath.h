#pragma once
// A template-path field filled in window templates: the path of a window part,
// fetched from and given back to the window-part pool. In a template it reads
//   {"m_strPrefabPath": "UI/Parts/ItemSlot"}

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

#include "engine/GameObject.h"

// The window-part pool as this field sees it (bound by the interface layer).
class IWindowPartPool {
 public:
  virtual ~IWindowPartPool() = default;
  // A pooled instance of the template at `path` under `parent`, or null.
  virtual engine::GameObject* FindInPool(const std::string& path, engine::GameObject* parent) = 0;
  virtual void FreeUI(engine::GameObject* instance, bool clear) = 0;
};

class GPrefabPath {
 public:
  static void SetWindowPartPool(std::shared_ptr<IWindowPartPool> pool);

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
