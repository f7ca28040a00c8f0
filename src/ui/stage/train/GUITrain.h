#pragma once
// The training window's floor box: the floor's title, its star score, and the
// repeat-battle button, usable only on a cleared floor (the current and the
// uncleared floors grey it and switch its collider off).

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

class DBC_Field;
class GUIKavraFont;
namespace engine {
class GameObject;
class Sprite;
class WidgetCollider;
}  // namespace engine

class GUITrain : public engine::Behaviour {
 public:
  enum class eState : int32_t { NotClear = 0, Clear = 1, Current = 2 };
  static constexpr int kGrayOrder = 100;

  engine::Ref<engine::WidgetCollider> AutoplayBtnCollider;
  engine::Ref<engine::GameObject> GrayScale;
  engine::Ref<GUIKavraFont> FieldLabel;
  std::vector<engine::Ref<engine::Sprite>> Stars;
  BOOST_DESCRIBE_CLASS(GUITrain, (), (AutoplayBtnCollider, GrayScale, FieldLabel, Stars), (), ())

  void Initialize() {}
  void SetData(const DBC_Field& field, eState state);
};
