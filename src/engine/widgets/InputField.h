#pragma once
// A text input: selecting it (a touch on it) gives it the keyboard focus, which
// the interface camera reports (InterfaceCamera::inputHasFocus). Typed text goes
// in through Insert; Return submits, Backspace deletes the last character.
// `characterLimit` counts UTF-16 units (0: no limit). The label shows the value.

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "engine/EventDelegate.h"
#include "engine/widgets/InterfaceEventHandler.h"
#include "engine/widgets/Label.h"

namespace engine {

class InputField : public Behaviour, public InterfaceEventHandler {
 public:
  Ref<Label> label;
  int characterLimit = 0;
  std::vector<EventDelegate> onSubmit;  // (object)
  std::vector<EventDelegate> onChange;  // (object)
  BOOST_DESCRIBE_CLASS(InputField, (), (label, characterLimit, onSubmit, onChange), (), ())

  const std::string& value() const { return m_value; }
  void SetValue(std::string value);
  bool isSelected() const { return m_selected; }
  // Takes or gives up the focus (through the interface's selection).
  void SetSelected(bool selected);
  void Insert(std::string_view text);
  void Submit();

  void OnSelect(bool selected) override;
  void OnKey(KeyCode key) override;
  void OnDisable() override;

 private:
  std::string m_value;
  bool m_selected = false;
};

}  // namespace engine
