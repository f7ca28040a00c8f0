#pragma once
// The small map: the picture slides under the part's fixed centre so that the
// avatar always sits in the middle; NPCs within 100 world units and every
// portal are marked around it. Markers move only when the avatar has moved.

#include <boost/describe/class.hpp>

#include "ui/hud/map/GUIAreaMapBase.h"

class GUIKavraFont;

class GUIMinimap : public GUIAreaMapBase {
 public:
  static constexpr float kNpcRange = 100.0f;

  engine::Ref<GUIKavraFont> MapName;
  engine::Ref<GUIKavraFont> Channer;
  BOOST_DESCRIBE_CLASS(GUIMinimap, (GUIAreaMapBase), (MapName, Channer), (), ())

  void onShow(const ObjectArray& Param) override;
  void UpdateField() override;
  void UpdateuserPos() override;
  void UpdateNpcPos() override;
  void UpdatePortalPos() override;
  // Opens the map window.
  void CloseButton();
};
