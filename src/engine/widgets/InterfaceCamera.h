#pragma once
// Marks the camera of its object as a camera that draws the interface and takes
// its touches. `Current()` is the camera through which screen points become
// interface world points.

#include "engine/Camera.h"
#include "engine/Component.h"

namespace engine {

class InterfaceCamera : public Behaviour {
 public:
  // The camera of this object, or null.
  Camera* camera() const { return GetComponent<Camera>(); }

  // The camera of the first enabled interface camera on an object active in the
  // loaded scenes (hierarchy order), or null.
  static Camera* Current();
};

}  // namespace engine
