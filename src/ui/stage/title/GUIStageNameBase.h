#pragma once
// The field or stage title banner: a front and a back effect on the widget of
// `BG` (chosen by the field type), an alpha tween of 2.8 s on the shared arch
// curve, and at its end the effects removed and the title window closed
// through the title service. The line parts fill one to three labels. Its
// shell window begins it (GUIWindowStageName_Line1..3).

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

class GUIFx;
struct StageTitleArgs;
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
  // The field type's two effects, the tween, then the title's lines.
  void Begin(const StageTitleArgs& title);
  void BeginFrontEffect(const std::string& name);
  void BeginBackEffect(const std::string& name);
  void BeginTween();
  // Restarts an alpha tween on the shared arch curve over `duration` seconds.
  static void PlayArchTween(engine::TweenAlpha* tween, float duration);

 protected:
  // The labels of the part, in order.
  virtual void SetLines(const StageTitleArgs& /*title*/) {}

 private:
  void RemoveEffects();
};
