/*
 * Passes the input mode and the suggestion flag to the keyboard as one pair.
 */
#include "core/GKeyboardOption.h"

void GKeyboardOption::Apply() { engine::SoftKeyboard::SetOptions({m_SoftInputMode, m_NoSuggestions}); }

void GKeyboardOption::ApplyDefault() { engine::SoftKeyboard::SetOptions({engine::SoftInputMode::Pan, false}); }
