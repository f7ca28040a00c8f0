#pragma once
// One override of a property on the widgets or components of a target's tree
// (grey, bright, collider or component enabled), with a priority: the lower
// `Order` wins, and among equal orders the later registration. The override
// lives as a component on a holder object below its setter; GStateComponent,
// on each overridden object, keeps the overrides of every kind in force there.

#include <any>
#include <cstdint>
#include <functional>

#include "core/CustomBehaviour.h"
#include "engine/GameObject.h"

class GStateComponent;


class GStateChanger : public CustomBehaviour {
 public:
  // Writes a value of this changer's kind to the object that carries `component`.
  using OnApplyFunc = std::function<void(GStateComponent* component, const std::any& Value)>;

  // The holder object of this override; this changer's own object when unset.
  engine::GameObject* Setter() const { return m_Setter ? m_Setter.Get() : gameObject(); }
  void SetSetter(engine::GameObject* go) { m_Setter.Reset(go); }
  // The object whose tree the override applies to; this changer's own object when unset.
  engine::GameObject* Target() const { return m_Target ? m_Target.Get() : gameObject(); }
  void SetTarget(engine::GameObject* go) { m_Target.Reset(go); }
  bool IncludeChildren() const { return m_bIncludeChildern; }
  void SetIncludeChildren(bool value) { m_bIncludeChildern = value; }

  int32_t Order = 0;
  float RegistTime = 0.0f;  // engine time of the last registration
  std::any Value;
  OnApplyFunc ApplyFunc;

  // Stamps the registration time; each kind then registers itself on the state
  // components of its target.
  virtual void Regist();

  // Priority: true when `a` comes before `b` (lower order, then later registration).
  static bool ComesBefore(const GStateChanger* a, const GStateChanger* b);

  // Withdraws this override from every state component of its target's tree
  // (inactive ones included); a component that holds no list of this kind is
  // warned about ("{0} State Not Found"). The holder and the changer stay.
  void Restore();

  // A changer whose holder goes (its setter was destroyed without withdrawing)
  // withdraws itself, so that the next override of its kind applies.
  void OnDestroy() override;

  // The holder object of one setter's overrides on one target: the setter's
  // direct child "StateChanger_{target name}({target id})". Find only, or find
  // or create.
  static engine::GameObject* FindHolder(engine::GameObject* Setter, engine::GameObject* Target);
  static engine::GameObject* FindOrCreateHolder(engine::GameObject* Setter, engine::GameObject* Target);

  // The static Apply and Restore of every kind: an override of kind TChanger
  // with value `bEnable` and priority `nOrder` on `Target` (its whole tree with
  // `bIncludeChildern`), owned by `Setter`; applying again from the same setter
  // to the same target updates the one changer and registers it again.
  template <class TChanger>
  static void ApplyKind(engine::GameObject* Setter, engine::GameObject* Target, bool bEnable, bool bIncludeChildern,
                        int32_t nOrder, OnApplyFunc applyFunc);
  template <class TChanger>
  static void RestoreKind(engine::GameObject* Setter, engine::GameObject* Target);

 protected:
  engine::Ref<engine::GameObject> m_Setter;
  engine::Ref<engine::GameObject> m_Target;
  bool m_bIncludeChildern = false;

 private:
  void Withdraw(bool warnWhereNotFound);

  uint64_t m_registSequence = 0;  // orders registrations within one frame
};

template <class TChanger>
void GStateChanger::ApplyKind(engine::GameObject* Setter, engine::GameObject* Target, bool bEnable,
                              bool bIncludeChildern, int32_t nOrder, OnApplyFunc applyFunc) {
  if (engine::IsNullOrDestroying(Setter) || engine::IsNullOrDestroying(Target)) return;
  engine::GameObject* holder = FindOrCreateHolder(Setter, Target);
  auto* changer = holder->GetComponent<TChanger>();
  if (!changer) changer = holder->AddComponent<TChanger>();
  changer->SetIncludeChildren(bIncludeChildern);
  changer->Value = bEnable;
  changer->Order = nOrder;
  changer->SetSetter(holder);
  changer->SetTarget(Target);
  if (applyFunc) changer->ApplyFunc = std::move(applyFunc);
  changer->Regist();
}

template <class TChanger>
void GStateChanger::RestoreKind(engine::GameObject* Setter, engine::GameObject* Target) {
  if (engine::IsNullOrDestroying(Setter) || engine::IsNullOrDestroying(Target)) return;
  engine::GameObject* holder = FindHolder(Setter, Target);
  if (!holder) return;
  if (auto* changer = holder->GetComponent<TChanger>()) changer->Restore();
}
