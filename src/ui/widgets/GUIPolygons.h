#pragma once
// A sprite that draws, in place of its rectangle, a regular polygon of one
// corner per weight (at least three), each corner pulled towards the centre by
// its weight, with a soft rim 3 units wide that fades to almost transparent at
// the outline. Eight vertices per corner (a sector and a rim quad). It grows
// from the centre over 1/3 s when animated; it is rebuilt only when marked
// changed.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/widgets/Sprite.h"

class GUIPolygons : public engine::Sprite {
 public:
  std::vector<engine::Ref<engine::BoxCollider>> m_listCollider;
  bool m_bStartAni = true;
  float m_fWeightForAni = 1;
  std::vector<float> m_listWeight;
  BOOST_DESCRIBE_CLASS(GUIPolygons, (), (m_listWeight), (), ())

  // `nCount` corners with the weights of `Param` (all 1 without it; a list of
  // another length changes nothing); `anim` starts the growth from 0.
  void SetPolygonCount(int nCount, bool anim, const std::vector<float>* Param);
  void AniStart() {
    m_bStartAni = true;
    m_fWeightForAni = 0;
  }

  void OnUpdate() override;
  const char* kind() const override { return "Polygons"; }

 protected:
  void OnFill(engine::WidgetGeometry& geometry) override;

 private:
  void BuildPolygon(engine::WidgetGeometry& g, const engine::Vector4& innerUV) const;
  void Clip(engine::WidgetGeometry& g, const engine::Vector4& outerUV) const;
};
