#pragma once
// Destroy order, template path and kept flag of a singleton class, and the
// interface through which the registry sees every singleton.
//
// A class declares its attribute with G_SINGLETONE_ATTRIBUTE(order, path, kept)
// in its body; a subclass inherits the declaration of its base class. A class
// without one behaves as if it declared (Default, "", true).

#include <cstdint>
#include <memory>
#include <string>

#include "core/EnumNames.h"
#include "engine/Object.h"

#define G_SINGLETONE_DESTROY_ORDER_VALUES(X) \
  X(Default_First, 0)                        \
  X(Default_Before, 1)                       \
  X(Default, 2)                              \
  X(Default_After_0, 3)                      \
  X(Default_After_1, 4)                      \
  X(Default_After_2, 5)                      \
  X(Last, 6)
G_ENUM(GSingletoneDestroyOrder, int32_t, G_SINGLETONE_DESTROY_ORDER_VALUES)

class GSingletoneAttribute {
 public:
  GSingletoneAttribute(GSingletoneDestroyOrder destroyOrder = GSingletoneDestroyOrder::Default,
                       std::string prefabPath = "", bool useDontDestroy = true)
      : m_DestroyOrder(destroyOrder), m_PrefabPath(std::move(prefabPath)), m_UseDontDestroy(useDontDestroy) {}

  GSingletoneDestroyOrder GetDestroyOrder() const { return m_DestroyOrder; }
  const std::string& GetPrefabPath() const { return m_PrefabPath; }
  bool IsUseDontDestroy() const { return m_UseDontDestroy; }

  GSingletoneDestroyOrder m_DestroyOrder;
  std::string m_PrefabPath;
  bool m_UseDontDestroy;
};

#define G_SINGLETONE_ATTRIBUTE(...) \
 public:                            \
  static GSingletoneAttribute SingletoneAttribute() { return GSingletoneAttribute(__VA_ARGS__); }

// What the registry keeps of a singleton besides the interface pointer: the owner
// of a plain singleton, the life record of a component singleton (its memory may
// go away with its scene object) and the class's own destroy step for that case.
struct GSingletoneRegistration {
  std::shared_ptr<void> owner;
  std::shared_ptr<engine::detail::ObjectLife> life;
  void (*destroyCurrentInstance)() = nullptr;
};

class GISingletone {
 public:
  virtual ~GISingletone() = default;
  virtual GSingletoneDestroyOrder GetDestroyOrder() = 0;
  virtual void OnCreateInstance() = 0;
  virtual void OnDestroyInstance() = 0;
  virtual void OnReUseInstance() = 0;
  virtual void SetAttribute(const GSingletoneAttribute& attr) = 0;
  // How the registry holds this singleton (filled by the bases).
  virtual GSingletoneRegistration GetRegistration() = 0;
};
