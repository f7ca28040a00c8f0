#pragma once
// The NPC face of the face templates: the NPC's icon, filled with one entry, a
// DBC_Npc id. The icon shown is remembered, so the same NPC loads nothing
// again; Clear forgets it and gives the texture back to the pool.

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "ui/widgets/GUIPrefab_Base.h"

namespace engine {
class TextureWidget;
}

class GUIInfoSlot_Npc : public GUIPrefab_Base {
 public:
  engine::Ref<engine::TextureWidget> m_Icon;
  BOOST_DESCRIBE_CLASS(GUIInfoSlot_Npc, (), (m_Icon), (), ())

  void Awake() override;
  void UpdateData(const ObjectArray& obj) override;
  void Clear() override;
};
