#pragma once
// The NPC list: every shop and crafting NPC of the world (relic box, secret
// shop, card making, adamantium) in table order; the chosen one as a model
// with its type, name and description, and the way to it: a walk in the
// current field, or a field move first and the walk after arrival. The first
// slot is chosen automatically on the first show of the part only.

#include <boost/describe/class.hpp>

#include <climits>
#include <cstdint>
#include <vector>

#include "ui/hud/map/GUIMapBase.h"

class DBC_Npc;
class GUIKavraFont;
class GUIScrollView;

class GUINpc : public GUIMapBase {
 public:
  static constexpr int32_t kNoSlot = INT32_MAX;

  engine::Ref<GUIScrollView> m_ScrollView;
  engine::Ref<GUIKavraFont> NpcType;
  engine::Ref<GUIKavraFont> NpcName;
  engine::Ref<GUIKavraFont> NpcInfo;
  BOOST_DESCRIBE_CLASS(GUINpc, (GUIMapBase), (m_ScrollView, NpcType, NpcName, NpcInfo), (), ())

  std::vector<const DBC_Npc*> m_Npcs;
  int32_t objectId = kNoSlot;
  const DBC_Npc* m_CurNpc = nullptr;

  void onShow(const ObjectArray& Param) override;
  void ChangeScroll(engine::GameObject* obj, int wrapIndex, int realIndex);
  void ClickAction(engine::GameObject* parent, int32_t id);
  void OnSlotSelect(engine::GameObject* parent);
  void Move();
};
