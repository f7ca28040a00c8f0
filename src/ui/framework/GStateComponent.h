#pragma once
// Kept on every overridden object: per kind of override (the changer's class),
// the overrides in force sorted by priority, the object's own value captured at
// the first registration of that kind, and the function that writes a value of
// the kind. The head of a kind's list is the override applied.

#include <any>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/CustomBehaviour.h"
#include "engine/Object.h"
#include "ui/framework/GStateChanger.h"

class GStateComponent : public CustomBehaviour {
 public:
  // Adds an override and applies the winner of its kind. The first registration
  // of a kind captures `DefaultValue` and `DefaultFunc`; later ones do not.
  void Regist(GStateChanger* changer, std::any DefaultValue, GStateChanger::OnApplyFunc DefaultFunc);

  // The overrides of one kind in priority order (empty when none).
  std::vector<GStateChanger*> Changers(std::type_index kind) const;
  bool HasDefault(std::type_index kind) const { return m_mapDefalutValue.count(kind) != 0; }
  const std::any* DefaultValue(std::type_index kind) const;

 private:
  std::unordered_map<std::type_index, std::vector<engine::Ref<GStateChanger>>> m_mapStateChanger;
  std::unordered_map<std::type_index, std::any> m_mapDefalutValue;
  std::unordered_map<std::type_index, GStateChanger::OnApplyFunc> m_mapDefaultFunc;
};
