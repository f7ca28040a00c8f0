#pragma once
// The layer stack on a character's head-mark socket: a chain of child nodes,
// one per layer, so that what sits over a head (the ride-booster raise, the
// head-up, head effects, NPC popup buttons) stacks up. Node k's local
// position is the height layer k takes; the content of layer k sits at node
// k - 1, so a layer's height lifts every layer above it and never its own
// content. The stack is built when the component is added and kept for the
// socket's lifetime.

#include <cstdint>
#include <vector>

#include "core/EnumNames.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

#define G_HEADUP_OFFSET_LAYER_VALUES(X) \
  X(Layer_RideBooster, 1)               \
  X(Layer_HeadupUI, 2)                  \
  X(Layer_HeadupEffect, 3)              \
  X(Layer_HeadupNpcPopup, 4)            \
  X(Layer_Max, 5)
G_ENUM(eHeadupOffsetLayer, int32_t, G_HEADUP_OFFSET_LAYER_VALUES)

class GHeadupOffsetCtrl : public engine::Behaviour {
 public:
  using eHeadupOffsetLayer = ::eHeadupOffsetLayer;

  // Node 0 is the socket itself, node k the node of layer k.
  std::vector<engine::Ref<engine::Transform>> m_listTrans;

  void Awake() override;
  // Node `eLayer`'s local position; nothing outside the nodes.
  void SetOffsetPos(eHeadupOffsetLayer eLayer, const engine::Vector3& vOffset);
  // Where the content of `eLayer` sits (node eLayer - 1); null outside 1..node count.
  engine::Transform* GetOffsetPos(eHeadupOffsetLayer eLayer) const;

  // The stack of a socket object, added when it has none; null for no object.
  static GHeadupOffsetCtrl* Of(engine::GameObject* socket);
};
