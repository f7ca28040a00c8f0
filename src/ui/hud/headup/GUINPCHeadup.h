/*
 * Adds one label to the base head-up and fills it from the owner's name at each Create.
 */
#pragma once
// The NPC name plate.

#include <boost/describe/class.hpp>

#include "ui/hud/headup/GUIHeadupBase.h"

class GUIKavraFont;

class GUINPCHeadup : public GUIHeadupBase {
 public:
  engine::Ref<GUIKavraFont> m_NameText;
  BOOST_DESCRIBE_CLASS(GUINPCHeadup, (GUIHeadupBase), (m_NameText), (), ())

  void Create(GCharacter* Owner) override;
  void CheckObject() override;
};
