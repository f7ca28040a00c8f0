#pragma once
// The field or stage title banner: a front and a back effect on the widget of
// `BG` (chosen by the field type), an alpha tween of 2.8 s on the shared arch
// curve, and at its end the effects removed and the title window closed
// through the title service. The line parts fill one to three labels.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

class GUIFx;
namespace engine {
class GameObject;
class TweenAlpha;
}  // namespace engine

class GUIStageNameBase : public GUIWndBase {
 public:
  static constexpr float kDuration = 2.8f;

  engine::Ref<engine::GameObject> BG;
  engine::Ref<engine::TweenAlpha> m_Tween;
  BOOST_DESCRIBE_CLASS(GUIStageNameBase, (), (BG, m_Tween), (), ())

  std::shared_ptr<GUIFx> m_Effect;
  std::shared_ptr<GUIFx> m_EffectBack;

  virtual void OnEnd();
  void BeginFrontEffect(const std::string& name);
  void BeginBackEffect(const std::string& name);
  void BeginTween();
  // Restarts an alpha tween on the shared arch curve over `duration` seconds.
  static void PlayArchTween(engine::TweenAlpha* tween, float duration);

 protected:
  // The base show, the two effects of the field type in Param[0] and the tween.
  void BeginBanner(const ObjectArray& Param);
  // Param[i] as text ("" when it is none).
  static std::string TextAt(const ObjectArray& Param, size_t i);

 private:
  void RemoveEffects();
};
