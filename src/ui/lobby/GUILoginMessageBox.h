#pragma once
// The message box of the launcher scene (before the window manager runs): a
// title, a text and the buttons of its type, each running the action stored by
// the last Show of that type. A press hides the box first, then runs the action;
// a button without an action only hides the box.

#include <boost/describe/class.hpp>

#include <functional>
#include <string>

#include "core/GMessageBoxPresenter.h"
#include "engine/GameObject.h"

namespace engine {
class Label;
}

class GUILoginMessageBox : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  void Show(MessageBoxType messageBoxType, const std::string& subject, const std::string& value,
            Action confirmButton, Action cancelButton);
  void SetOnlyOK(Action action) { OnlyOkAction = std::move(action); }
  void SetOK(Action action) { OKAction = std::move(action); }
  void SetCancel(Action action) { CancelAction = std::move(action); }

  // Bound to the buttons.
  void OnlyOK();
  void OK();
  void Cancel();

  engine::Ref<engine::Label> Notice;
  engine::Ref<engine::Label> Text;
  engine::Ref<engine::GameObject> OnlyOKButton;
  engine::Ref<engine::GameObject> OKButton;
  engine::Ref<engine::GameObject> CancelButton;
  BOOST_DESCRIBE_CLASS(GUILoginMessageBox, (), (Notice, Text, OnlyOKButton, OKButton, CancelButton), (), ())

  Action OnlyOkAction;
  Action OKAction;
  Action CancelAction;

 private:
  void Press(const Action& action);
};
