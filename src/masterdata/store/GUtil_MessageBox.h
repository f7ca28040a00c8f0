#pragma once
// The one modal message box of the client: a title, a message and one button
// (Only_OK) or two (OK_Cancel), each with an optional callback.
//
// There is one box window at a time. A request while a box is open fills that
// window again: texts, buttons and callbacks become the new request's, and the
// callbacks of the box that was showing are dropped without being run. The
// title the caller passes is replaced by the type's fixed title (Title_Notice,
// or Warning for OK_Cancel); the message is always the caller's. A press runs
// the button's callback and closes the box (see GMessageBoxWindow). The window
// comes from the presenter (GMessageBoxPresenter) bound at start-up; without
// one a request shows nothing, with a warning. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "core/GMessageBoxPresenter.h"
#include "core/GSingletoneByClass.h"
#include "masterdata/types/Type_UIGameString.h"

// One pending box.
struct MessageboxBook {
  MessageBoxType MsgBoxType = MessageBoxType::None;
  std::string subject;
  std::string value;
  std::string specialWord;
  std::function<void()> confirmAction;
  std::function<void()> cancelAction;
};

class GUtil_MessageBox : public GSingletoneByClass<GUtil_MessageBox> {
 public:
  using Action = std::function<void()>;

  // Shows a box; returns its window (none when no window could be made).
  GMessageBoxWindow* Show(MessageBoxType messageBoxType, const std::string& subject, const std::string& value,
                          Action confirmAction = {}, Action cancelAction = {}, const std::string& specialWord = "");
  // The title is the text of an interface string.
  GMessageBoxWindow* Show(MessageBoxType messageBoxType, Type_UIGameString subject, const std::string& value,
                          Action confirmAction = {}, Action cancelAction = {}, const std::string& specialWord = "");
  // Title and message are texts of interface strings.
  GMessageBoxWindow* Show(MessageBoxType messageBoxType, Type_UIGameString subject, Type_UIGameString value,
                          Action confirmAction = {}, Action cancelAction = {}, const std::string& specialWord = "");

  // Stores one pending Only_OK box (a second call replaces the first).
  void AddConfirmAction(const std::string& subject, const std::string& value, Action confirmAction);
  // Shows the pending box; none, showing nothing, while it has no confirm callback.
  GMessageBoxWindow* Show();

  // Fills the window's box part with a request.
  void ShowMsgBox(GMessageBoxWindow* Wnd, const MessageboxBook& param);

  // Binds the window side (null unbinds it; GMessageBoxPresenter::Bind); the
  // binding outlives the service's instance.
  static void SetPresenter(std::shared_ptr<GMessageBoxPresenter> presenter);
  static GMessageBoxPresenter* GetPresenter();  // none while unbound

  const MessageboxBook& GetMessageBoxBook() const { return m_MessageBoxBook; }

 private:
  friend class GSingletoneByClass<GUtil_MessageBox>;
  GUtil_MessageBox() = default;

  static std::string Text(Type_UIGameString id);

  MessageboxBook m_MessageBoxBook;
};

namespace GUtil {

// Asks before quitting: an OK-Cancel box "게임을 종료하시겠습니까?" whose OK quits
// (AppQuitRes, core/GUtil_Env.h).
void AppQuit();

}  // namespace GUtil
