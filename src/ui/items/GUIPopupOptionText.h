#pragma once
// The option column of an item popup (and of the forge's reinforcement and
// promotion panels): runs the option-text kinds in order from just below the
// start marker down, a separator line after each kind that made a row, then
// sizes the area's collider and widget to the column. Close gives every row
// and line back to the pool; callers close before each new Set.

#include <boost/describe/class.hpp>

#include <limits>
#include <memory>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
class ScrollView;
class Widget;
}  // namespace engine
class DBC_Item;
class GItem;
class GUIOptionTextBase;

class GUIPopupOptionText : public engine::Behaviour {
 public:
  static constexpr int ScrollviewPosYOffset = 20;

  engine::Ref<engine::ScrollView> parent;
  engine::Ref<engine::GameObject> StartPosition;
  engine::Ref<engine::Widget> Dummy;
  float m_FirstRealTextPositionOffset = 20;
  float m_lineSpaceRatioY = 10;
  BOOST_DESCRIBE_CLASS(GUIPopupOptionText, (), (parent, StartPosition, Dummy, m_FirstRealTextPositionOffset,
                                                m_lineSpaceRatioY),
                       (), ())

  GUIPopupOptionText();
  ~GUIPopupOptionText() override;

  float m_RealTextPositionY = std::numeric_limits<float>::max();
  std::vector<engine::Ref<engine::GameObject>> sampleObject;
  std::vector<std::unique_ptr<GUIOptionTextBase>> m_OptionBase;

  void Set(const std::shared_ptr<GItem>& item);
  void Set(const std::shared_ptr<GItem>& mainItem, const DBC_Item* newItem);
  void Close();
  void InitOptionBase();
  void Destroy();
  void CreateLine();
  void CalcurateColliderSize();
  void SetTransform(engine::GameObject* obj);
  void OnEnable() override { InitOptionBase(); }

 private:
  template <class Run>
  void Build(Run run);
};
