#pragma once
// One day of an attendance calendar: the day label, the reward text and icon,
// the received mark, and the anchor where the receive effect plays.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

class GUIKavraFont;
namespace engine {
class Grid;
class TextureWidget;
}  // namespace engine

class GUIAttendance_CommonSlot : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> m_Order;
  engine::Ref<GUIKavraFont> m_TitleScript;
  engine::Ref<engine::TextureWidget> m_Icon;  // optional
  engine::Ref<engine::GameObject> m_Cleared;
  engine::Ref<engine::GameObject> m_FxDummy;
  BOOST_DESCRIBE_CLASS(GUIAttendance_CommonSlot, (), (m_Order, m_TitleScript, m_Icon, m_Cleared, m_FxDummy), (), ())

  // The day this slot shows (0 while empty).
  int32_t m_Day = 0;

  void UpdateData(int32_t order, const std::string& script, const std::string& icon, bool received);
  // Plays the receive effect over the slot (placed in `grid`) and shows the mark.
  void DirectingClear(engine::Grid* grid);
  // Frees the icon picture and hides the mark.
  void Clear();
  bool IsReceived() const;
};
