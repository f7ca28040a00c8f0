/*
 * Typing and Backspace both go through SetValue, which applies the limit, updates the label and
 * raises onChange. Insert and OnKey work only while m_selected is set, which OnSelect does.
 */
#include "engine/widgets/InputField.h"

#include "engine/GameObject.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/TextMeasure.h"

namespace engine {

void InputField::SetValue(std::string value) {
  // The limit counts UTF-16 units but the cut removes whole UTF-8 code points. With a limit of 1,
  // a lone emoji of two units is dropped entirely.
  if (characterLimit > 0)
    while (TextMeasure::Utf16Length(value) > static_cast<size_t>(characterLimit) && !value.empty()) {
      // Drop whole code points from the end.
      size_t cut = value.size() - 1;
      while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
      value.resize(cut);
    }
  // An unchanged value raises no event, so a handler that sets the same value again does not loop.
  if (value == m_value) return;
  m_value = std::move(value);
  if (Label* l = label.Get()) l->SetText(m_value);
  EventDelegate::Execute(onChange, gameObject());
}

// Deselecting leaves the selection alone when another object holds it.
void InputField::SetSelected(bool selected) {
  if (selected) InterfaceCamera::SetSelectedObject(gameObject());
  else if (InterfaceCamera::selectedObject() == gameObject()) InterfaceCamera::SetSelectedObject(nullptr);
}

void InputField::Insert(std::string_view text) {
  if (!m_selected) return;
  SetValue(m_value + std::string(text));
}

void InputField::Submit() { EventDelegate::Execute(onSubmit, gameObject()); }

void InputField::OnSelect(bool selected) { m_selected = selected && isActiveAndEnabled(); }

void InputField::OnKey(KeyCode key) {
  if (!m_selected) return;
  if (key == KeyCode::Return) {
    Submit();
  } else if (key == KeyCode::Backspace && !m_value.empty()) {
    // Steps back over continuation bytes, so a two-byte letter is deleted whole.
    size_t cut = m_value.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(m_value[cut]) & 0xC0) == 0x80) --cut;
    SetValue(m_value.substr(0, cut));
  }
}

void InputField::OnDisable() { m_selected = false; }

}  // namespace engine
