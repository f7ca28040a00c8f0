#pragma once
// The level-and-name, attack and defence labels of a character view, for the
// own character or another player (whose name is shown with its markup
// escaped by the caller).

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

class GUIKavraFont;

class GUIPlayerDispInfo : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> Label_Name;
  engine::Ref<GUIKavraFont> Label_Atk;
  engine::Ref<GUIKavraFont> Label_Def;
  BOOST_DESCRIBE_CLASS(GUIPlayerDispInfo, (), (Label_Name, Label_Atk, Label_Def), (), ())

  void SetInfo(const std::string& playerName, int32_t level, int32_t atk, int32_t def);
};
