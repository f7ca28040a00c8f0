#pragma once
// The class-wide brightness factor of the interface widgets: the bright look
// raises it while it plays and brings it back to 1; code that waits for the
// look to settle reads it. 1 at start.

namespace engine {

class WidgetBrightness {
 public:
  static float Factor() { return s_factor; }
  static void SetFactor(float factor) { s_factor = factor; }

 private:
  static inline float s_factor = 1.0f;
};

}  // namespace engine
