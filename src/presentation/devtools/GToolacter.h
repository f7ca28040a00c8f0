#pragma once
// A holder of one character for developer tools (built with the developer
// tools only). GToolayer, GToolster and GToolPc are its kinds for players,
// monsters and playable characters.

#include "engine/Component.h"
#include "engine/Object.h"
#include "world/objects/GObject.h"

class GToolacter : public engine::Behaviour {
 public:
  GObject* Data() const { return m_Data.Get(); }
  void SetData(GObject* data) { m_Data.Reset(data); }
  // Data as a T, or null when it is of another kind.
  template <class T>
  T* GetData() const {
    return dynamic_cast<T*>(m_Data.Get());
  }

 private:
  engine::Ref<GObject> m_Data;
};

class GToolayer : public GToolacter {};
class GToolster : public GToolacter {};
class GToolPc : public GToolacter {};
