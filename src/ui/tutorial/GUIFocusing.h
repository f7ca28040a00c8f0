#pragma once
// The darkening layer of the tutorial guide window: a sliced sprite that
// covers its rectangle except a hole around a target rectangle (8 quads; the
// centre slice is never drawn). SetTargetWidget closes the hole in from the
// whole rectangle onto the target over 1/3 s of unscaled time, then calls its
// callback once. A zero target starts closed (weight 1) and calls back on the
// next update. The geometry is rebuilt only while marked changed.

#include <boost/describe/class.hpp>

#include <functional>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/widgets/Sprite.h"

class GUIFocusing : public engine::Sprite {
 public:
  // vTarget: left, bottom, right, top in world coordinates.
  void SetTargetWidget(const engine::Vector4& vTarget, std::function<void()> callback);
  float Weight() const { return m_fWeight; }
  void SetWeight(float weight);
  engine::Sprite* Box() const { return m_RectWidget.Get(); }
  void SetBox(engine::Sprite* box) { m_RectWidget.Reset(box); }
  bool IsAnimating() const { return m_bStartAni; }
  const engine::Vector4& Target() const { return m_vTarget; }
  // Waits 1 s of scaled time, then calls the callback and hides the box.
  engine::Routine __Done();

  void Start() override;
  void OnUpdate() override;
  const char* kind() const override { return "GUIFocusing"; }

  engine::Ref<engine::Sprite> m_RectWidget;

  BOOST_DESCRIBE_CLASS(GUIFocusing, (engine::Sprite), (m_RectWidget), (), ())

 protected:
  void OnFill(engine::WidgetGeometry& geometry) override;
  void CustomFill(engine::WidgetGeometry& geometry, const engine::Vector4& outer, const engine::Vector4& inner);

 private:
  void ShowBox(bool show);

  engine::Vector4 m_vTarget;
  float m_fWeight = 0.0f;
  bool m_bStartAni = false;
  std::function<void()> m_Callback;
};
