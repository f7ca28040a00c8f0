#pragma once
// The covers of the training window's start and repeat buttons: All uncovers
// both, OnlyChallenge the start button; None leaves them.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"

class GUIKavraFont;
namespace engine {
class GameObject;
}

class GUITrainButtons : public engine::Behaviour {
 public:
  enum class ModeButtonType : int32_t { None = 0, OnlyChallenge = 1, All = 2 };

  engine::Ref<engine::GameObject> RepeatBattleBlock;
  engine::Ref<engine::GameObject> ChallengeBlock;
  engine::Ref<GUIKavraFont> AutoplayLabel;
  BOOST_DESCRIBE_CLASS(GUITrainButtons, (), (RepeatBattleBlock, ChallengeBlock, AutoplayLabel), (), ())

  void SetButtonEnable(ModeButtonType type);
};
