#pragma once
// An animation clip: a named, timed motion. Headless: a clip is its name, its
// length and how it wraps; what it moves is not modelled. Clips are shared
// (`std::shared_ptr`) between the animation components that hold them.

#include <memory>
#include <string>

#include "engine/EngineEnum.h"

namespace engine {

// How time runs past the end of a clip (or a curve).
#define ENGINE_WRAP_MODE_VALUES(X)                                                  \
  X(Default, 0)      /* the holder's choice (a clip: the component's, then Once) */ \
  X(Once, 1)         /* stop at the end (Clamp is the same) */                      \
  X(Loop, 2)                                                                        \
  X(PingPong, 4)                                                                    \
  X(ClampForever, 8) /* hold the last frame and keep playing */
ENGINE_ENUM(WrapMode, int, ENGINE_WRAP_MODE_VALUES)

class AnimationClip {
 public:
  AnimationClip() = default;
  AnimationClip(std::string n, float len, WrapMode wrap = WrapMode::Default) : name(std::move(n)), length(len), wrapMode(wrap) {}
  std::string name;
  float length = 0;  // seconds
  float frameRate = 30;
  WrapMode wrapMode = WrapMode::Default;
};

}  // namespace engine
