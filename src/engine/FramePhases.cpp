/*
 * Registers the tween, animation and render work with an engine's frame phases and holds the
 * functions that carry it out. The lambdas read Time when the phase runs, so each frame passes its
 * own steps on, not those of installation.
 */
#include "engine/FramePhases.h"

#include "engine/ActiveList.h"
#include "engine/Camera.h"
#include "engine/Guarded.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/cinema/Cutscene.h"
#include "engine/fx/LightningBoltPath.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

namespace {
template <class T>
void AdvanceAll(const char* phase, float dt) {
  ActiveList<T>::Current().ForEach([&](T& item) { Guarded(phase, [&] { item.Advance(dt); }); });
}
}  // namespace

void InstallFramePhaseWork(Engine& engine) {
  engine.AddPhaseWork(FramePhase::Tweens, "tweens", [] { RunTweenPhase(Time::deltaTime(), Time::unscaledDeltaTime()); }, 0);
  engine.AddPhaseWork(FramePhase::Tweens, "animation",
                      [] { RunAnimationPhase(Time::deltaTime(), Time::unscaledDeltaTime()); }, 100);
  engine.AddPhaseWork(FramePhase::LateUpdate, "render", [] { RunRenderPhase(); }, 1000);
}

void RunTweenPhase(float scaledDt, float realDt) {
  Guarded("tweens", [&] { TweenDriver::Current().AdvanceFrame(scaledDt, realDt); });
}

void RunAnimationPhase(float scaledDt, float realDt) {
  // The lists run one type after another, so cut scenes are advanced after the animation
  // components have had their step.
  AdvanceAll<Animation>("animation", scaledDt);
  AdvanceAll<Cutscene>("cutscene", scaledDt);
  AdvanceAll<ParticleSystem>("particle system", scaledDt);
  AdvanceAll<LightningBoltPath>("lightning bolt", scaledDt);
  // With a scaled step of 0 and a real one of 0.016, the lists above receive 0 while audio sources
  // still move on by 0.016.
  AdvanceAll<AudioSource>("audio source", realDt);
}

void RunRenderPhase() {
  Guarded("render", [] { Camera::RenderAll(); });
}

}  // namespace engine
