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
#include "engine/GameObject.h"
#include "core/GStateChanger.h"

class GStateComponent : public CustomBehaviour {
 public:
  // Adds an override and applies the winner of its kind. The first registration
  // of a kind captures `DefaultValue` and `DefaultFunc`; later ones do not.
  void Regist(GStateChanger* changer, std::any DefaultValue, GStateChanger::OnApplyFunc DefaultFunc);

  // Withdraws an override and applies the new winner of its kind, or the
  // captured default when none is left. False when no list of its kind is held.
  bool Restore(GStateChanger* changer);
  // Writes back every captured default and forgets everything (the changers are
  // not told).
  void RestoreAll();
  // RestoreAll on every state component in the tree of `go`, inactive ones included.
  static void Restore(engine::GameObject* go);

  // Registers `changer` on the state component of `go` (added when missing),
  // capturing `current` as the object's default of the changer's kind.
  static void RegistOn(engine::GameObject* go, GStateChanger* changer, bool current);

  // The overrides of one kind in priority order (empty when none).
  std::vector<GStateChanger*> Changers(std::type_index kind) const;
  bool HasDefault(std::type_index kind) const { return m_mapDefalutValue.count(kind) != 0; }
  const std::any* DefaultValue(std::type_index kind) const;

 private:
  void ApplyHead(std::vector<engine::Ref<GStateChanger>>& list, std::type_index kind, bool orDefault);

  std::unordered_map<std::type_index, std::vector<engine::Ref<GStateChanger>>> m_mapStateChanger;
  std::unordered_map<std::type_index, std::any> m_mapDefalutValue;
  std::unordered_map<std::type_index, GStateChanger::OnApplyFunc> m_mapDefaultFunc;
};

// The Regist of a kind that overrides a boolean switch of components C: every C
// in the target's tree (inactive ones included) with include-children, else the
// target's own C; each one's switch is captured as its object's default.
template <class C, class Read>
void RegistSwitch(GStateChanger* changer, Read read) {
  engine::GameObject* target = changer->Target();
  if (engine::IsNullOrDestroying(target)) return;
  if (changer->IncludeChildren()) {
    for (C* comp : target->GetComponentsInChildren<C>(true)) GStateComponent::RegistOn(comp->gameObject(), changer, read(*comp));
  } else if (C* comp = target->GetComponent<C>()) {
    GStateComponent::RegistOn(target, changer, read(*comp));
  }
}

// The ApplyDefault of such a kind: writes the flag in `DefaultObject` to the C
// on the object of `component`; nothing without a component, a C or a flag.
template <class C, class Write>
void ApplySwitch(GStateComponent* component, const std::any& DefaultObject, Write write) {
  if (engine::IsNullOrDestroying(component)) return;
  C* target = component->gameObject()->GetComponent<C>();
  const bool* flag = std::any_cast<bool>(&DefaultObject);
  if (target && flag) write(*target, *flag);
}
