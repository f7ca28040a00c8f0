#pragma once
// Keeps the picture at 16:9 on any screen: every camera draws into a centred
// 16:9 part of the screen, with black bars left and right on wider screens and
// top and bottom on taller ones. Turns the screen with the device between the
// two landscape orientations.
//
// Contract: one per scene (Get finds it among the loaded scene objects or
// makes a new object "GCameraResolution" with it). SetResolution acts on the
// cameras enabled at the call. Main thread only.

#include "engine/Component.h"
#include "engine/Object.h"

class GCameraResolution : public engine::Behaviour {
 public:
  static constexpr float kAspect = 16.0f / 9.0f;

  static GCameraResolution* Get();
  void Start() override;
  // Every camera: aspect 16:9, the full viewport, then the bars of the screen.
  void SetResolution();

 private:
  static inline engine::Ref<GCameraResolution> s_Instance;
};
