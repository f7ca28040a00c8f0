#pragma once
// The tabs of the mission list windows: the strip that also points each tab's
// mission badge at a tab kind (GUIMenuTabMission_Manager), and a tab item that
// shows its caption on its button and hides itself without one.
//
// A caption is an interface text id (Type_UIGameString, any integer form) or
// a text shown as it stands.

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "ui/widgets/tabs/GUIMenuTap_Base.h"
#include "ui/widgets/tabs/GUIMenuTap_Manager.h"

namespace engine {
class Sprite;
}  // namespace engine

class GUIMenuTabMission_Manager : public GUIMenuTap_Manager {
 public:
  BOOST_DESCRIBE_CLASS(GUIMenuTabMission_Manager, (GUIMenuTap_Manager), (), (), ())

  // `type` is a GNewMarkUI_Mission::eType (or its number); nothing for a tab
  // index at or beyond the tab items or an item without badge.
  void ChangeNewType(int index, const std::any& type) override;
};

class GUIMission_WindowTab : public GUIMenuTap_Base {
 public:
  engine::Ref<engine::Sprite> m_NewMark;
  BOOST_DESCRIBE_CLASS(GUIMission_WindowTab, (GUIMenuTap_Base), (m_NewMark), (), ())

  void UpdateData(bool isActive, const std::any& data) override;
};
