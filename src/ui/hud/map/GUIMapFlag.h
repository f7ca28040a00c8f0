#pragma once
// The map window's tab bar: local map, world map and NPC list.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "ui/framework/GUIWndBase.h"

class GUIDoubleSprBtn;

class GUIMapFlag : public GUIWndBase {
 public:
  enum class MapFlag : int32_t { LocalMap = 0, WorldMap = 1, NPC = 2, Max = 3 };

  engine::Ref<GUIDoubleSprBtn> LocalMapButton;
  engine::Ref<GUIDoubleSprBtn> WorldMapButton;
  engine::Ref<GUIDoubleSprBtn> NPCButton;
  BOOST_DESCRIBE_CLASS(GUIMapFlag, (), (LocalMapButton, WorldMapButton, NPCButton), (), ())

  // The tabs: the owning window drops its content and shows the tab's window.
  void LocalMap();
  void WorldMap();
  void NPC();
  // Only the button of `flag` active; none for any other value.
  void ShowFlag(MapFlag flag);
  void ActiveFalse();
  // Closes the owning window (not destroyed).
  void CloseButton();
};
