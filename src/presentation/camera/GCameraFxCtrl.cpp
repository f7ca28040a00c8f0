/*
 * A start or end call stops the running fade of its kind and launches a coroutine that moves one
 * effect value once per frame. While the object is inactive the old fade is still stopped but no
 * new one begins. The routines fetch the effect again after each wait, since it may have been
 * destroyed meanwhile. A completed fade-out also switches its effect off.
 */
#include "presentation/camera/GCameraFxCtrl.h"

#include <algorithm>

#include "core/GGameSetting.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "presentation/rendering/KavraBlur.h"
#include "presentation/rendering/KavraPostEffect.h"

using Kavra::ImageEffects::KavraBlur;

void GCameraFxCtrl::Reset() {
  if (auto* post = m_KavraPostFx.Get()) post->SetUseGrayScale(false);
}

void GCameraFxCtrl::StopRoutine(engine::Coroutine& routine) {
  if (routine) StopCoroutine(routine);
  routine = {};
}

void GCameraFxCtrl::StartGrayScale(float fadeTime) {
  StopRoutine(m_funcGrayScale);
  if (gameObject()->activeInHierarchy()) m_funcGrayScale = StartCoroutine(GrayScaleFade(true, fadeTime));
}

void GCameraFxCtrl::EndGrayScale(float fadeTime) {
  StopRoutine(m_funcGrayScale);
  if (gameObject()->activeInHierarchy()) m_funcGrayScale = StartCoroutine(GrayScaleFade(false, fadeTime));
}

engine::Routine GCameraFxCtrl::GrayScaleFade(bool isGrayScale, float fadeTime) {
  auto* post = m_KavraPostFx.Get();
  if (!post) co_return;
  float t = 0;
  if (isGrayScale) {
    post->SetUseGrayScale(true);
    // The clock starts at the share already done: with a fade time of 2 and an amount of 0.25, t
    // begins at 0.5 and 1.5 s remain.
    t = fadeTime * post->grayscaleAmount;
  } else {
    // The mirror case: an amount of 0.25 starts t at 1.5, leaving 0.5 s to reach zero.
    t = fadeTime - fadeTime * post->grayscaleAmount;
  }
  while (t < fadeTime) {
    t += engine::Time::deltaTime();
    post = m_KavraPostFx.Get();
    if (!post) co_return;
    post->grayscaleAmount = isGrayScale ? t / fadeTime : 1.0f - t / fadeTime;
    co_await engine::NextFrame{};
  }
  if (!isGrayScale)
    if (auto* end = m_KavraPostFx.Get()) end->SetUseGrayScale(false);
}

void GCameraFxCtrl::RadialBlurOff() {
  if (auto* blur = m_BlurFx.Get()) blur->blurMode = KavraBlur::BlurMode::None;
}

void GCameraFxCtrl::StartRadialBlur(float strength, float fadeTime) {
  StopRoutine(m_funcRadialBlur);
  if (!GGameSetting::IsUseBlur()) {
    RadialBlurOff();
    return;
  }
  if (gameObject()->activeInHierarchy()) m_funcRadialBlur = StartCoroutine(RadialBlurFade(true, strength, fadeTime));
}

void GCameraFxCtrl::EndRadialBlur(float fadeTime) {
  StopRoutine(m_funcRadialBlur);
  if (!GGameSetting::IsUseBlur()) {
    RadialBlurOff();
    return;
  }
  if (gameObject()->activeInHierarchy()) m_funcRadialBlur = StartCoroutine(RadialBlurFade(false, 0, fadeTime));
}

engine::Routine GCameraFxCtrl::RadialBlurFade(bool isEnable, float strength, float fadeTime) {
  auto* blur = m_BlurFx.Get();
  if (!blur) co_return;
  // A fade-out ignores the strength passed in and scales down from the one in force now.
  if (isEnable)
    blur->blurMode = KavraBlur::BlurMode::RadialBlur;
  else
    strength = blur->radialBlurStrength;
  float t = 0;
  while (t < fadeTime) {
    // Capping t keeps p from passing 1, so the strength cannot overshoot on a long frame.
    t = std::min(t + engine::Time::deltaTime(), fadeTime);
    const float p = t / fadeTime;
    blur = m_BlurFx.Get();
    if (!blur) co_return;
    blur->radialBlurStrength = isEnable ? p * strength : (1.0f - p) * strength;
    co_await engine::NextFrame{};
  }
  // A fade time of zero skips the loop, so the end state is set here as well.
  blur = m_BlurFx.Get();
  if (!blur) co_return;
  if (isEnable) {
    blur->radialBlurStrength = strength;
  } else {
    blur->radialBlurStrength = 0;
    blur->blurMode = KavraBlur::BlurMode::None;
  }
}
