#pragma once
// The full map of the field: the picture stays put while the avatar marker,
// every listed NPC and every portal move on it; with the field's name,
// minimum level and description. The markers stand directly at their
// projected positions (the layout puts them in the picture's frame).

#include <boost/describe/class.hpp>

#include "ui/hud/map/GUIAreaMapBase.h"

class GUIKavraFont;

class GUILocalMap : public GUIAreaMapBase {
 public:
  engine::Ref<GUIKavraFont> MapName;
  engine::Ref<GUIKavraFont> Channer;
  engine::Ref<GUIKavraFont> AreaLevel;
  engine::Ref<GUIKavraFont> AreaDiscription;
  BOOST_DESCRIBE_CLASS(GUILocalMap, (GUIAreaMapBase), (MapName, Channer, AreaLevel, AreaDiscription), (), ())

  // The moving marks: CanMove exactly while the avatar walks, CanNotMove hidden.
  void onShow(const ObjectArray& Param) override;
  void UpdateField() override;
  void UpdateuserPos() override;
  void UpdateNpcPos() override;
  void UpdatePortalPos() override;
  void Move() {}
};
