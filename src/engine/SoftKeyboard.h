#pragma once
// The soft keyboard's options, as the keyboard plugin takes them for the text
// fields that open it: how the window makes room for the keyboard and whether
// the keyboard offers word suggestions. Kept as state for inspection.

namespace engine {

enum class SoftInputMode : int {
  Pan = 0,     // the window slides so that the field stays visible
  Resize = 1,  // the window is resized
};

struct SoftKeyboardOptions {
  SoftInputMode softInputMode = SoftInputMode::Pan;
  bool noSuggestions = false;
};

class SoftKeyboard {
 public:
  static const SoftKeyboardOptions& options();
  static void SetOptions(const SoftKeyboardOptions& options);
};

}  // namespace engine
