#pragma once
// Registers the component types of the presentation that object and scene
// templates may name: the signal banks of animation templates, the effect and
// sound components of templates, and the environment, background,
// post-effect, shadow, lightmap and mesh components of scenes.

void RegisterPresentationComponentTypes();
