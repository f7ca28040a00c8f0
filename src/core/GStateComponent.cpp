/*
 * Keeps competing overrides of one object in a sorted list per changer class and writes the value
 * of the list's head. Regist and Restore both edit the list, sort it again and apply the head; the
 * default captured with a kind's first registration is written once a withdrawal empties the list.
 */
#include "core/GStateComponent.h"

#include <algorithm>

#include "core/GLog.h"

namespace {
// Drops the changers whose holder is gone, then orders the rest by priority.
void SortByPriority(std::vector<engine::Ref<GStateChanger>>& list) {
  // Dead entries must go before the sort: ComesBefore answers false for them against everything,
  // which would not give a consistent order.
  std::erase_if(list, [](const auto& r) { return engine::IsNullOrDestroying(r.Get()); });
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return GStateChanger::ComesBefore(a.Get(), b.Get()); });
}
}  // namespace

void GStateComponent::ApplyHead(std::vector<engine::Ref<GStateChanger>>& list, std::type_index kind, bool orDefault) {
  if (!list.empty()) {
    GStateChanger* head = list.front().Get();
    if (head && head->ApplyFunc) head->ApplyFunc(this, head->Value);
    return;
  }
  if (!orDefault) return;
  auto value = m_mapDefalutValue.find(kind);
  auto func = m_mapDefaultFunc.find(kind);
  if (value != m_mapDefalutValue.end() && func != m_mapDefaultFunc.end() && func->second) func->second(this, value->second);
}

void GStateComponent::Regist(GStateChanger* changer, std::any DefaultValue, GStateChanger::OnApplyFunc DefaultFunc) {
  if (!changer) return;
  // The dynamic type is the key, so a class derived from another changer class gets its own list
  // and default.
  std::type_index kind(typeid(*changer));
  auto it = m_mapStateChanger.find(kind);
  if (it == m_mapStateChanger.end()) {
    it = m_mapStateChanger.emplace(kind, std::vector<engine::Ref<GStateChanger>>{}).first;
    m_mapDefalutValue[kind] = std::move(DefaultValue);
    m_mapDefaultFunc[kind] = std::move(DefaultFunc);
  }
  auto& list = it->second;
  // A changer that registers again keeps its single entry; the sort below then moves it according
  // to its new order and time.
  if (std::none_of(list.begin(), list.end(), [&](const auto& r) { return r.Raw() == changer; }))
    list.emplace_back(changer);
  SortByPriority(list);
  ApplyHead(list, kind, false);
}

bool GStateComponent::Restore(GStateChanger* changer) {
  if (!changer) return false;
  std::type_index kind(typeid(*changer));
  auto it = m_mapStateChanger.find(kind);
  if (it == m_mapStateChanger.end()) return false;
  auto& list = it->second;
  std::erase_if(list, [&](const auto& r) { return r.Raw() == changer; });
  SortByPriority(list);
  // With a default of true, A (order 1, false) and B (order 5, true), withdrawing A applies B's
  // value and withdrawing B writes the default. The emptied list and its default stay, so a later
  // Regist of this kind does not capture again.
  ApplyHead(list, kind, true);
  return true;
}

void GStateComponent::RestoreAll() {
  // The defaults are written while the function map is still filled. Once the maps are cleared,
  // Restore returns false for the old changers and the next Regist captures anew.
  for (const auto& [kind, value] : m_mapDefalutValue) {
    auto func = m_mapDefaultFunc.find(kind);
    if (func != m_mapDefaultFunc.end() && func->second) func->second(this, value);
  }
  m_mapStateChanger.clear();
  m_mapDefalutValue.clear();
  m_mapDefaultFunc.clear();
}

void GStateComponent::Restore(engine::GameObject* go) {
  if (engine::IsNullOrDestroying(go)) return;
  for (GStateComponent* state : go->GetComponentsInChildren<GStateComponent>(true)) state->RestoreAll();
}

void GStateComponent::RegistOn(engine::GameObject* go, GStateChanger* changer, bool current) {
  auto* state = go->GetComponent<GStateComponent>();
  if (!state) state = go->AddComponent<GStateComponent>();
  // The changer's own ApplyFunc doubles as the writer of the default, so it has to be set before
  // registration.
  state->Regist(changer, current, changer->ApplyFunc);
}

std::vector<GStateChanger*> GStateComponent::Changers(std::type_index kind) const {
  std::vector<GStateChanger*> out;
  if (auto it = m_mapStateChanger.find(kind); it != m_mapStateChanger.end())
    for (const auto& r : it->second) out.push_back(r.Get());
  return out;
}

// The pointer refers into the map and is valid only until RestoreAll clears it or the component
// goes.
const std::any* GStateComponent::DefaultValue(std::type_index kind) const {
  auto it = m_mapDefalutValue.find(kind);
  return it == m_mapDefalutValue.end() ? nullptr : &it->second;
}
