#pragma once

namespace engine {

// Registers the engine's own component types for object templates (colliders,
// cameras, renderers, animation, audio, effects, cut scenes, and the widget
// toolkit's, see widgets/WidgetComponentTypes.h) and the base "Behaviour"
// with the message "Start". The engine calls it when it starts, into its own
// registry.
void RegisterEngineComponentTypes();

}  // namespace engine
