#pragma once
// Base of the plain-object singletons: `class GItemMgr : public GSingletoneByClass<GItemMgr>`.
// `Get()` creates the instance on first use (default construction) and registers
// it; it returns null while the registry clears a lower destroy order.

#include <memory>

#include "core/GSingletoneAttribute.h"
#include "core/GSingletoneMgr.h"
#include "core/GSingletoneUtil.h"

template <class T>
class GSingletoneByClass : public GISingletone {
 public:
  static GSingletoneAttribute SingletoneAttribute() { return {}; }

  static T* Get() {
    if (m_Instance) return m_Instance.get();
    if (!GSingletoneUtil::Get()->template CheckException<T>()) return nullptr;
    GSingletoneAttribute attr = GSingletoneUtil::Get()->template GetAttributeInfo<T>();
    std::shared_ptr<T> created(new T());
    m_Instance = created;  // a nested Get of the same class returns it from here on
    created->m_Self = created;
    created->SetAttribute(attr);
    created->OnCreateInstance();
    GSingletoneMgr::Get()->Add(created.get());
    return created.get();
  }

  static bool IsSafe() {
    if (GSingletoneMgr::IsClearing()) return false;
    return m_Instance != nullptr;
  }
  // The instance while it is safe to use (made, and the registry not
  // clearing), else null; it makes none.
  static T* GetIfSafe() { return T::IsSafe() ? T::Get() : nullptr; }

  GSingletoneDestroyOrder GetDestroyOrder() final { return m_Attr.GetDestroyOrder(); }
  void SetAttribute(const GSingletoneAttribute& attr) final { m_Attr = attr; }
  void OnCreateInstance() override {}
  void OnReUseInstance() override {}
  // Forgets the class's instance; the next Get creates a new one.
  void OnDestroyInstance() override {
    if (m_Instance) GSingletoneMgr::DeferRelease(std::move(m_Instance));
    m_Instance.reset();
  }
  GSingletoneRegistration GetRegistration() final {
    GSingletoneRegistration r;
    r.owner = m_Self.lock();
    return r;
  }
  const GSingletoneAttribute& GetAttribute() const { return m_Attr; }

 protected:
  GSingletoneByClass() = default;
  GSingletoneAttribute m_Attr;

 private:
  std::weak_ptr<T> m_Self;
  static inline std::shared_ptr<T> m_Instance;
};
