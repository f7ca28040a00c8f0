#pragma once
// The NPC face of the face templates: the NPC's icon, filled with one entry, a
// DBC_Npc id. The icon shown is remembered, so the same NPC loads nothing
// again; Clear forgets it and gives the texture back to the pool.

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "engine/SerializationCallbacks.h"
#include "ui/widgets/GUIPrefab_Base.h"

namespace engine {
class TextureWidget;
}

class GUIInfoSlot_Npc : public GUIPrefab_Base, public engine::SerializationCallbackReceiver {
 public:
  engine::Ref<engine::TextureWidget> m_Icon;
  BOOST_DESCRIBE_CLASS(GUIInfoSlot_Npc, (), (m_Icon), (), ())

  // At creation: a template whose picture widget holds a picture already is warned of.
  void OnAfterDeserialize() override;
  void OnBeforeSerialize() override {}
  void UpdateData(const ObjectArray& obj) override;
  void Clear() override;
};
