#pragma once
// The box part of the message-box window (GUIMsgBox): a title, a text and one
// OK button or an OK and a Cancel button, each with its callback. The buttons'
// click targets are OnlyOK, OK and Cancel (set in the template): each runs its
// callback and closes the owning window with destruction. The callback is taken
// before the window closes and run after, so a box it opens stays on screen.

#include <boost/describe/class.hpp>

#include <functional>
#include <string>

#include "core/GMessageBoxPresenter.h"
#include "ui/framework/GUIWndBase.h"

class GUIKavraFont;
class GUIWidgetResizer;
namespace engine {
class Widget;
}

class GUIMessageBox : public GUIWndBase {
 public:
  using Action = std::function<void()>;
  using GUIWndBase::Show;

  engine::Ref<GUIKavraFont> Notice;
  engine::Ref<GUIKavraFont> Text;
  engine::Ref<engine::GameObject> OnlyOKButton;
  engine::Ref<engine::GameObject> OKButton;
  engine::Ref<engine::GameObject> CancelButton;
  engine::Ref<engine::Widget> MessageBoxFrame;
  engine::Ref<engine::Widget> MessageBoxBG;
  BOOST_DESCRIBE_CLASS(GUIMessageBox, (),
                       (Notice, Text, OnlyOKButton, OKButton, CancelButton, MessageBoxFrame, MessageBoxBG), (), ())

  Action OnlyOkAction;
  Action OKAction;
  Action CancelAction;
  engine::Ref<GUIWidgetResizer> m_Resizer;

  void onCreate() override;
  // Names every missing template reference in a warning.
  void CheckObject();
  // Texts, then the buttons and title of the kind, then the frame fitted to
  // the texts and the anchors refreshed. `specialWord` is not shown.
  void Show(MessageBoxType messageBoxType, const std::string& subject, const std::string& value, Action confirmButton,
            Action cancelButton, const std::string& specialWord);
  // The buttons, callbacks and fixed title of the kind; any other kind keeps
  // the template's buttons and the caller's title ("MessageBoxType Error").
  void InitButton(MessageBoxType messageBoxType, Action confirmButton, Action cancelButton);

  void OnlyOK();
  void OK();
  void Cancel();
  void SetOnlyOK(Action action) { OnlyOkAction = std::move(action); }
  void SetOK(Action action) { OKAction = std::move(action); }
  void SetCancel(Action action) { CancelAction = std::move(action); }

 private:
  void Press(GMessageBoxButton button, const Action& action);
};
