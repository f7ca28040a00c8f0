#pragma once
// Portrait lists: a controller with a fixed number of slots, each holding at
// most one pooled portrait instance (a template with a GUIPrefab_Base).
// Expected use by a window: Initialize once, Show any number of times, Close
// when the window closes (Destroy when the controller is discarded).

#include <boost/describe/class.hpp>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ObjectArray.h"
#include "engine/GameObject.h"
#include "ui/widgets/GUICtrl_Base.h"
#include "ui/widgets/GUIPrefab_Base.h"

// One slot of a portrait list.
class GUIObject_Base {
 public:
  virtual ~GUIObject_Base() = default;

  // An optional control of the slot (subclasses make one); cleared and
  // destroyed on Free.
  engine::Ref<GUICtrl_Base> m_Ctrl;
  // The portrait of the instance the slot holds; null when empty.
  engine::Ref<GUIPrefab_Base> m_InstUI;

  bool IsAllocated() const { return m_InstUI.Get() != nullptr; }
  // Takes an instance of `path` from the template pool under `parent` and binds
  // the slot to it; the slot as T, or null.
  template <class T>
  T* Allocate(const std::string& path, engine::GameObject* parent) {
    return AllocateSlot(path, parent) ? dynamic_cast<T*>(this) : nullptr;
  }
  virtual void UpdateData(const ObjectArray& obj);
  // Gives the instance back to the pool and empties the slot.
  void Free();
  virtual bool CreateCtrl() { return true; }
  void ParentChange() {}
  void SetActive(bool v);

 private:
  bool AllocateSlot(const std::string& path, engine::GameObject* parent);
};

class GUIObject_Slot : public GUIObject_Base {};

class GUIPrefab_Ctrl {
 public:
  std::vector<std::unique_ptr<GUIObject_Base>> m_Datas;
  bool m_IsInit = false;

  // "UI/" + the name of `type`.
  static std::string GetPath(GUIPrefab_Base::eType type);
  // Once per controller: `amount` empty slots.
  void Initialize(int amount);
  // One portrait per data item (items beyond the slots are not shown).
  void Show(const std::vector<std::any>& datas, const std::string& path, engine::GameObject* parent, bool oldClear);
  // One portrait that receives the whole array; an empty array is refused.
  void Show(const std::string& path, engine::GameObject* parent, bool oldClear, const ObjectArray& data);
  // One portrait that receives the single object; an empty value is refused.
  void Show(const std::any& data, const std::string& path, engine::GameObject* parent, bool oldClear);
  void Close();
  void Destroy();

 private:
  void ShowItems(const std::vector<ObjectArray>& items, const std::string& path, engine::GameObject* parent,
                 bool oldClear);
};

// A group of objects of which at most one is shown.
class GUIObject_Switcher : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> m_List;
  // Shows exactly the object at `index` (an index outside the list hides all).
  void Active(int index);
  void Close();
  BOOST_DESCRIBE_CLASS(GUIObject_Switcher, (), (m_List), (), ())
};
