#pragma once
// The game camera's picture fades: gray scale (the post effect's amount) and
// the radial blur (the blur effect's strength), one fade routine of each kind
// at a time. A new gray-scale fade goes on from the amount reached; the radial
// blur runs only while the blur setting is on (off: the blur is switched off).

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Kavra::ImageEffects {
class KavraBlur;
class KavraPostEffect;
}  // namespace Kavra::ImageEffects

class GCameraFxCtrl : public engine::Behaviour {
 public:
  engine::Ref<Kavra::ImageEffects::KavraPostEffect> m_KavraPostFx;
  engine::Ref<Kavra::ImageEffects::KavraBlur> m_BlurFx;
  BOOST_DESCRIBE_CLASS(GCameraFxCtrl, (), (m_KavraPostFx, m_BlurFx), (), ())

  engine::Coroutine m_funcGrayScale;
  engine::Coroutine m_funcRadialBlur;

  void Start() override { Reset(); }
  // Gray scale off (running fades go on; the amount stays).
  void Reset();
  void StartGrayScale(float fadeTime);
  void EndGrayScale(float fadeTime);
  void StartRadialBlur(float strength, float fadeTime);
  void EndRadialBlur(float fadeTime);
  void SetDOFFx(bool /*useBloom*/) {}

 private:
  engine::Routine GrayScaleFade(bool isGrayScale, float fadeTime);
  engine::Routine RadialBlurFade(bool isEnable, float strength, float fadeTime);
  void StopRoutine(engine::Coroutine& routine);
  void RadialBlurOff();
};
