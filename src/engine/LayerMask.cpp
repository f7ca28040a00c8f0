/*
 * Translates between layer names and numbers through a table kept for the current engine, and
 * builds bit masks from names by the same lookup.
 */
#include "engine/LayerMask.h"

#include <array>

#include "engine/Engine.h"

namespace engine {

namespace {
struct LayerTable {
  std::array<std::string, LayerMask::kLayerCount> names{};
  LayerTable() {
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
  }
};
LayerTable& Table() { return Engine::CurrentServiceState<LayerTable>(); }
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so without this test an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  const auto& names = Table().names;
  for (int i = 0; i < kLayerCount; ++i)
    if (names[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Table().names[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  // Unsigned, so that layer 31 can be shifted into the top bit. "Water" and "UI" give 16 | 32 =
  // 48.
  unsigned mask = 0;
  for (auto n : names)
    if (int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
  return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) return;
  Table().names[layer] = std::move(name);
}

}  // namespace engine
