/*
 * Keeps a sorted override list per changer class and applies the head of it whenever one
 * registers.
 */
#include "ui/framework/GStateComponent.h"

#include <algorithm>

void GStateComponent::Regist(GStateChanger* changer, std::any DefaultValue, GStateChanger::OnApplyFunc DefaultFunc) {
  if (!changer) return;
  // The dynamic class is the key, so changers of different derived classes never compete.
  std::type_index kind(typeid(*changer));
  auto it = m_mapStateChanger.find(kind);
  if (it == m_mapStateChanger.end()) {
    it = m_mapStateChanger.emplace(kind, std::vector<engine::Ref<GStateChanger>>{}).first;
    m_mapDefalutValue[kind] = std::move(DefaultValue);
    m_mapDefaultFunc[kind] = std::move(DefaultFunc);
  }
  auto& list = it->second;
  // A changer registering again is not listed twice, but the sort still runs because its time and
  // sequence may have changed.
  if (std::none_of(list.begin(), list.end(), [&](const auto& r) { return r.Raw() == changer; }))
    list.emplace_back(changer);
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return GStateChanger::ComesBefore(a.Get(), b.Get()); });
  if (!list.empty())
    if (GStateChanger* head = list.front().Get(); head && !head->IsDestroying() && head->ApplyFunc)
      head->ApplyFunc(this, head->Value);
}

std::vector<GStateChanger*> GStateComponent::Changers(std::type_index kind) const {
  std::vector<GStateChanger*> out;
  if (auto it = m_mapStateChanger.find(kind); it != m_mapStateChanger.end())
    for (const auto& r : it->second) out.push_back(r.Get());
  return out;
}

const std::any* GStateComponent::DefaultValue(std::type_index kind) const {
  auto it = m_mapDefalutValue.find(kind);
  // The pointer leads into the map and stays valid when other kinds are added.
  return it == m_mapDefalutValue.end() ? nullptr : &it->second;
}
