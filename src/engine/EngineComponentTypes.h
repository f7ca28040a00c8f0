#pragma once

namespace engine {

// Registers the engine's own component types for object templates (colliders,
// cameras, renderers, animation, audio, effects, cut scenes, and the widget
// toolkit's, see widgets/WidgetComponentTypes.h). Runs once per
// process; the engine calls it when it starts.
void RegisterEngineComponentTypes();

}  // namespace engine
