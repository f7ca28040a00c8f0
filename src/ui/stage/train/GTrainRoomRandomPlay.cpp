/*
 * Starts the clip, then jumps to a random time at least one second before its end where the length
 * allows.
 */
#include "ui/stage/train/GTrainRoomRandomPlay.h"

#include <algorithm>
#include <memory>

#include "core/GUtil_Random.h"
#include "engine/GameObject.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"

void GTrainRoomRandomPlay::Start() {
  engine::Animation* ani = gameObject()->GetComponent<engine::Animation>();
  if (!ani || !ani->Play(kClip)) return;
  // A 5 s clip starts between 0 and 4 s; one of 1 s or less starts at 0.
  if (std::shared_ptr<engine::AnimationState> state = ani->GetState(kClip))
    state->time = GUtil::Random(0.0f, std::max(state->length() - 1.0f, 0.0f));
}
