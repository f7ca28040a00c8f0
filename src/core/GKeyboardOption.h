#pragma once
// Placed on a text field's object: the soft-keyboard options for that field.

#include "core/CustomBehaviour.h"
#include "engine/SoftKeyboard.h"

class GKeyboardOption : public CustomBehaviour {
 public:
  engine::SoftInputMode m_SoftInputMode = engine::SoftInputMode::Pan;
  bool m_NoSuggestions = false;

  // Hands this field's options to the keyboard.
  void Apply();
  // Hands the keyboard its defaults: pan, suggestions allowed.
  void ApplyDefault();
};
