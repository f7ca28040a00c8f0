#pragma once
// Renderer-wide settings of rich-text labels, kept with the running engine: the
// drawing device the renderer draws through (the widget toolkit's, once
// registered), the colour of a link under the finger and the factor a pressed
// link's colour is multiplied by.

#include <string_view>

#include "engine/Math.h"

namespace engine {

class RichTextRenderer {
 public:
  static void RegisterDrawingDevice();
  static bool drawingDeviceRegistered();
  static const Color& linkHoverColor();
  static void SetLinkHoverColor(const Color& color);
  // "#RRGGBB" or "#RRGGBBAA"; false (nothing changes) for anything else.
  static bool SetLinkHoverColor(std::string_view html);
  static float pressedLinkFactor();
  static void SetPressedLinkFactor(float factor);
};

}  // namespace engine
