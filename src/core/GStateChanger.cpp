/*
 * Gives each override its rank and finds the holder object it lives on. Registration stamps a time
 * and a sequence number, which ComesBefore uses to break ties of Order. Withdrawal, asked for or
 * through destruction, goes over the state components in the target's tree, and each one drops the
 * changer from its own list.
 */
#include "core/GStateChanger.h"

#include <string>

#include "core/GLog.h"
#include "engine/Time.h"
#include "core/GStateComponent.h"

namespace {
// Registrations within one frame share the engine time: this orders them.
uint64_t g_registSequence = 0;

// A target "Door" with id 42 gives "StateChanger_Door(42)"; the id keeps targets of equal name
// apart under one setter.
std::string HolderName(engine::GameObject* Target) {
  return "StateChanger_" + Target->GetName() + "(" + std::to_string(Target->GetInstanceID()) + ")";
}
}  // namespace

void GStateChanger::Regist() {
  RegistTime = engine::Time::time();
  m_registSequence = ++g_registSequence;
}

// Order 1 beats order 5 whatever their times; at equal order, time 8.0 beats 3.0. Equal or dead
// arguments give false, as a sort's comparison needs for equal elements.
bool GStateChanger::ComesBefore(const GStateChanger* a, const GStateChanger* b) {
  if (a == b || engine::IsNullOrDestroying(a) || engine::IsNullOrDestroying(b)) return false;
  if (a->Order != b->Order) return a->Order < b->Order;
  if (a->RegistTime != b->RegistTime) return a->RegistTime > b->RegistTime;
  return a->m_registSequence > b->m_registSequence;
}

void GStateChanger::Restore() { Withdraw(true); }

void GStateChanger::OnDestroy() { Withdraw(false); }

void GStateChanger::Withdraw(bool warnWhereNotFound) {
  engine::GameObject* target = Target();
  if (engine::IsNullOrDestroying(target)) return;
  for (GStateComponent* state : target->GetComponentsInChildren<GStateComponent>(true))
    if (!state->Restore(this) && warnWhereNotFound) GLog::LogUIWarnning("{0} State Not Found", gameObject()->GetName());
}

engine::GameObject* GStateChanger::FindHolder(engine::GameObject* Setter, engine::GameObject* Target) {
  if (engine::IsNullOrDestroying(Setter) || engine::IsNullOrDestroying(Target)) return nullptr;
  const std::string name = HolderName(Target);
  // A holder already being destroyed is passed over, so FindOrCreateHolder makes a fresh one
  // instead of reusing it.
  for (engine::Transform* child : Setter->transform()->children())
    if (!child->gameObject()->IsDestroying() && child->gameObject()->GetName() == name) return child->gameObject();
  return nullptr;
}

engine::GameObject* GStateChanger::FindOrCreateHolder(engine::GameObject* Setter, engine::GameObject* Target) {
  if (engine::GameObject* holder = FindHolder(Setter, Target)) return holder;
  if (engine::IsNullOrDestroying(Setter) || engine::IsNullOrDestroying(Target)) return nullptr;
  return engine::GameObject::Create(HolderName(Target), Setter->transform());
}
