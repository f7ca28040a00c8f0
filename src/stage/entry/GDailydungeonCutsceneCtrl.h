#pragma once
// The weekday dungeon's background cut scene, set in its scene.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/cinema/Cutscene.h"

class GDailydungeonCutsceneCtrl : public engine::Behaviour {
 public:
  // Plays the cut scene when one is set.
  void Begin();
  // Stops it when one is set and it is playing.
  void End();

  engine::Ref<engine::Cutscene> cutScene;

  BOOST_DESCRIBE_CLASS(GDailydungeonCutsceneCtrl, (), (cutScene), (), ())
};
