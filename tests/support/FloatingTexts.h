#pragma once
// The head-up display's floating-text window for tests of the code that
// shows texts (damage, casting cues): the window manager made as UITest makes
// it, the window shown as a game mode's start shows it, and the texts it
// holds up read back from their objects.

#include <cstdint>
#include <string>
#include <vector>

#include "presentation/effects/Type_FontAnimation.h"

namespace engine {
class GameObject;
}

namespace testsupport {

class FloatingTexts {
 public:
  struct Text {
    uint64_t unit;
    Type_FontAnimation kind;
    std::string text;    // what its label reads
    std::string socket;  // the name of the object it stands over, "" for none
    engine::GameObject* object;
  };

  // Makes the window manager when there is none, then shows the window
  // through the floating-text manager (GFontAnimationMgr::ModeStart) and
  // steps the frames it takes to start; false when it cannot be had.
  static bool Open();
  // The texts up now, in the window's order.
  static std::vector<Text> Up();
  // The same, one "<kind> <text>" a text (the kind alone for an empty text).
  static std::vector<std::string> Lines();
  // Closes every text up now, as its own animation does at its end.
  static void CloseAll();
};

}  // namespace testsupport
