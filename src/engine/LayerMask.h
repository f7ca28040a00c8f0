#pragma once
// Layers: 32 numbered layers (0 to 31), some of them named in the project's layer
// table. The engine names its built-in layers; the game names its own at start-up
// (SetLayerName). A layer mask has bit n set for layer n.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;

  // The number of the named layer, or -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // The name of a layer, or "" for an unnamed layer or a number outside 0 to 31.
  static std::string LayerToName(int layer);
  // The mask of the named layers; names without a layer add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  // Names (or, with "", unnames) a layer in the layer table; numbers outside 0 to
  // 31 are ignored.
  static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
