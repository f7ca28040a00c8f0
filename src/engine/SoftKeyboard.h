#pragma once
// The soft keyboard's plugin and its options, as the plugin takes them for the
// text fields that open it: how the window makes room for the keyboard and
// whether the keyboard offers word suggestions. Kept as state for inspection.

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
  // The keyboard plugin takes text input once it is installed (once per run).
  static void Install();
  static bool IsInstalled();
  static const SoftKeyboardOptions& options();
  static void SetOptions(const SoftKeyboardOptions& options);
};

}  // namespace engine
