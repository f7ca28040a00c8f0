#pragma once
// Exposes a window's controls by numeric id: m_Components[id] names the control's
// GResourceID. Window parts file every linker under its EnumName (the first
// linker of a name wins). In a template:
//   {"type": "GResourceLinker", "fields": {"m_strEnumName": "Shop",
//     "m_Components": [{"_GameOBJ": {"$ref": 12}}, {"_GameOBJ": {"$ref": 14}}]}}

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "startup/GResourceID.h"

class GResourceLinker : public engine::Behaviour {
 public:
  struct __stUIControl {
    engine::Ref<GResourceID> _GameOBJ;
    GResourceID* GameOBJ() const { return _GameOBJ.Get(); }
    // Setting none while a marker is set disables the old marker; setting a
    // marker enables it.
    void SetGameOBJ(GResourceID* marker);
    // The marker's key, or "" without a marker.
    std::string KEY() const;
    // Stores a non-empty key into the marker when there is one.
    void SetKEY(const std::string& key);
    BOOST_DESCRIBE_CLASS(__stUIControl, (), (_GameOBJ), (), ())
  };

  const std::string& EnumName() const { return m_strEnumName; }
  void SetEnumName(const std::string& name) { m_strEnumName = name; }
  // The scene object of the control with that id, or null.
  engine::GameObject* GetResource(int id) const;
  // The component T of the control with that id, or null.
  template <class T>
  T* GetResource(int id) const {
    engine::GameObject* go = GetResource(id);
    return go ? go->GetComponent<T>() : nullptr;
  }

  std::string m_strSourcePath;
  std::string m_strEnumName;
  std::vector<__stUIControl> m_Components;
  BOOST_DESCRIBE_CLASS(GResourceLinker, (), (m_strSourcePath, m_strEnumName, m_Components), (), ())
};
