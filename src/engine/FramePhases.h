#pragma once
// The per-frame work of the engine's 3D side, in the engine's frame phases
// (see Engine.h; Engine::Step states the order):
//
//   Physics     the fixed physics steps the frame's time covers: FixedUpdate of
//               every behaviour, then the trigger contacts (Engine::Step runs
//               them itself, before the phase's other work)
//   Tweens      "tweens" (order 0): the tween driver, by the scaled frame time
//               (the real one for tweens that ignore the time scale); the widget
//               toolkit's tween components follow at order 50 (InterfaceSystem.h);
//               then "animation" (order 100): animation components, cut scenes,
//               particle systems and lightning bolts by the scaled frame time,
//               audio sources by the real frame time
//   LateUpdate  "render" (order 1000), after every LateUpdate: the enabled
//               cameras run their image effects
//
// Each component's work runs guarded: an exception is reported and the phase
// goes on with the next component.

namespace engine {

class Engine;

// Adds the work above to an engine's phases (the engine does it when it starts).
void InstallFramePhaseWork(Engine& engine);

void RunTweenPhase(float scaledDt, float realDt);
void RunAnimationPhase(float scaledDt, float realDt);
void RunRenderPhase();

}  // namespace engine
