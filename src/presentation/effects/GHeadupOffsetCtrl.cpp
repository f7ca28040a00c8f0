/*
 * Builds the chain of layer nodes under the socket and answers where a layer's content belongs.
 * Awake fills m_listTrans, and both accessors index into it, so they find nothing before it has
 * run.
 */
#include "presentation/effects/GHeadupOffsetCtrl.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

G_ENUM_TABLE(eHeadupOffsetLayer, G_HEADUP_OFFSET_LAYER_VALUES)

void GHeadupOffsetCtrl::Awake() {
  m_listTrans.clear();
  m_listTrans.emplace_back(transform());
  // Layer_Max is left out: layers 1 to 4 give five entries, the socket at 0 and then one node per
  // layer, each the child of the entry before it.
  for (int32_t layer = static_cast<int32_t>(eHeadupOffsetLayer::Layer_RideBooster);
       layer < static_cast<int32_t>(eHeadupOffsetLayer::Layer_Max); ++layer) {
    engine::GameObject* node = engine::GameObject::Create(ToString(static_cast<eHeadupOffsetLayer>(layer)));
    engine::Transform* t = node->transform();
    t->SetParent(m_listTrans.back().Get(), false);
    t->SetLocalScale(engine::Vector3::one());
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalRotation(engine::Quaternion::identity());
    m_listTrans.emplace_back(t);
  }
}

void GHeadupOffsetCtrl::SetOffsetPos(eHeadupOffsetLayer eLayer, const engine::Vector3& vOffset) {
  const auto i = static_cast<int32_t>(eLayer);
  if (i < 0 || i >= static_cast<int32_t>(m_listTrans.size())) return;
  if (engine::Transform* t = m_listTrans[static_cast<size_t>(i)].Get()) t->SetLocalPosition(vOffset);
}

engine::Transform* GHeadupOffsetCtrl::GetOffsetPos(eHeadupOffsetLayer eLayer) const {
  const auto i = static_cast<int32_t>(eLayer);
  // The bound is one wider than in SetOffsetPos because entry i - 1 is read: with five entries, 5
  // is still valid and gives node 4, the top of the chain.
  if (i < 1 || i > static_cast<int32_t>(m_listTrans.size())) return nullptr;
  return m_listTrans[static_cast<size_t>(i - 1)].Get();
}

GHeadupOffsetCtrl* GHeadupOffsetCtrl::Of(engine::GameObject* socket) {
  if (!socket) return nullptr;
  // An existing stack is returned as it is, so its heights stay set and the socket never gets a
  // second chain from here.
  if (auto* ctrl = socket->GetComponent<GHeadupOffsetCtrl>()) return ctrl;
  return socket->AddComponent<GHeadupOffsetCtrl>();
}
