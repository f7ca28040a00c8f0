#pragma once
// An animated prop of a training room: plays "Take 001" from a random time,
// so that the props of identical rooms do not move in step.

#include "engine/Behaviour.h"

class GTrainRoomRandomPlay : public engine::Behaviour {
 public:
  static constexpr const char* kClip = "Take 001";
  void Start() override;
};
