#pragma once
// A panel: the container that draws the widgets below it, in the order of its own
// depth among panels and then of the widgets' depths.

#include "engine/Component.h"

namespace engine {

class Panel : public Behaviour {
 public:
  int depth = 0;
  float alpha = 1.0f;
};

}  // namespace engine
