#pragma once
// The system copy buffer shared with other applications. Headless here: the text
// is kept on the running engine (empty at its start). Main thread only.

#include <string>

namespace engine {

class Clipboard {
 public:
  static std::string text();
  static void SetText(const std::string& text);
};

}  // namespace engine
