#pragma once
// The player face of the face templates: the job's face dressed by the armour
// item, in the template's figure (round or square), the level and the party
// leader's mark.
//
// Data: one entry, a player record (GPlayerData) or a stage-entry member
// (GStageEntryMember), given by value, as a pointer or as a shared pointer;
// or two to four entries: armour item id, job, leader flag, and the level
// (read only when there are four). With one entry the face is loaded only when
// job or armour changed; with several it is always loaded. Clear forgets the
// pair and gives the texture back to the pool.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Object.h"
#include "engine/SerializationCallbacks.h"
#include "ui/widgets/GUIPrefab_Base.h"

namespace engine {
class GameObject;
class TextureWidget;
}  // namespace engine
class GUIKavraFont;

class GUIInfoSlot_Player : public GUIPrefab_Base, public engine::SerializationCallbackReceiver {
 public:
  engine::Ref<engine::TextureWidget> m_Icon;
  engine::Ref<GUIKavraFont> m_Level;
  engine::Ref<engine::GameObject> m_LeaderIcon;
  eFigure m_FigureType = eFigure::Rect;
  BOOST_DESCRIBE_CLASS(GUIInfoSlot_Player, (), (m_Icon, m_Level, m_LeaderIcon, m_FigureType), (), ())

  int32_t m_Job = -1;
  int32_t m_Armor = -1;

  // At creation: a template whose picture widget holds a picture already is warned of.
  void OnAfterDeserialize() override;
  void OnBeforeSerialize() override {}
  void UpdateData(const ObjectArray& obj) override;
  void Clear() override;

 private:
  void ShowLevel(int32_t level);
};
