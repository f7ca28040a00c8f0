/*
 * Turns a request into a filled message-box window. The overloads that take string ids resolve
 * them through Text and end in the overload taking plain strings, which gets a window from the
 * presenter, packs the request and hands it to ShowMsgBox to write into the window's box part.
 * AddConfirmAction and the Show without arguments work on a stored request, m_MessageBoxBook,
 * which stays in place after it was shown.
 */
#include "masterdata/store/GUtil_MessageBox.h"

#include "core/GLog.h"
#include "core/GUtil_Env.h"
#include "masterdata/store/GLocalizeMgr.h"

void GUtil_MessageBox::SetPresenter(std::shared_ptr<GMessageBoxPresenter> presenter) {
  GMessageBoxPresenter::Bind(std::move(presenter));
}

GMessageBoxPresenter* GUtil_MessageBox::GetPresenter() { return GMessageBoxPresenter::Bound(); }

std::string GUtil_MessageBox::Text(Type_UIGameString id) {
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  // Without the text manager the string is empty and the box is still shown.
  return texts ? texts->FindByUIString(id) : std::string();
}

GMessageBoxWindow* GUtil_MessageBox::Show(MessageBoxType messageBoxType, const std::string& subject,
                                          const std::string& value, Action confirmAction, Action cancelAction,
                                          const std::string& specialWord) {
  GMessageBoxPresenter* presenter = GetPresenter();
  if (!presenter) {
    GLog::LogWarning("No message-box window is bound: the box \"{0}\" is not shown.", value);
    return nullptr;
  }
  GMessageBoxWindow* window = presenter->LoadAndShow();
  if (!window) return nullptr;
  // A local request, so a box shown directly leaves the pending one in m_MessageBoxBook untouched.
  MessageboxBook request;
  request.MsgBoxType = messageBoxType;
  request.subject = subject;
  request.value = value;
  request.confirmAction = std::move(confirmAction);
  request.cancelAction = std::move(cancelAction);
  request.specialWord = specialWord;
  ShowMsgBox(window, request);
  return window;
}

GMessageBoxWindow* GUtil_MessageBox::Show(MessageBoxType messageBoxType, Type_UIGameString subject,
                                          const std::string& value, Action confirmAction, Action cancelAction,
                                          const std::string& specialWord) {
  return Show(messageBoxType, Text(subject), value, std::move(confirmAction), std::move(cancelAction), specialWord);
}

GMessageBoxWindow* GUtil_MessageBox::Show(MessageBoxType messageBoxType, Type_UIGameString subject,
                                          Type_UIGameString value, Action confirmAction, Action cancelAction,
                                          const std::string& specialWord) {
  std::string title = Text(subject);
  std::string message = Text(value);
  return Show(messageBoxType, title, message, std::move(confirmAction), std::move(cancelAction), specialWord);
}

void GUtil_MessageBox::AddConfirmAction(const std::string& subject, const std::string& value, Action confirmAction) {
  m_MessageBoxBook.MsgBoxType = MessageBoxType::Only_OK;
  m_MessageBoxBook.subject = subject;
  m_MessageBoxBook.value = value;
  m_MessageBoxBook.confirmAction = std::move(confirmAction);
}

GMessageBoxWindow* GUtil_MessageBox::Show() {
  // The confirm callback doubles as the mark that a request is pending; a text stored without one
  // is not shown.
  if (!m_MessageBoxBook.confirmAction) return nullptr;
  m_MessageBoxBook.specialWord.clear();
  m_MessageBoxBook.cancelAction = nullptr;
  const MessageboxBook& b = m_MessageBoxBook;
  // The callbacks are copied out of the const reference, not moved, so a second call shows the
  // same box with the same confirm action.
  return Show(b.MsgBoxType, b.subject, b.value, b.confirmAction, b.cancelAction, b.specialWord);
}

void GUtil_MessageBox::ShowMsgBox(GMessageBoxWindow* Wnd, const MessageboxBook& param) {
  if (!Wnd) return;
  GMessageBoxContent* box = Wnd->GetMessageBox();
  // The window is already loaded here, and Show still returns it when this part is missing; it
  // just stays unfilled.
  if (!box) {
    GLog::LogError("Component GUIMessagebox is Null");
    return;
  }
  // Written before the switch because the default case keeps this title, while the three known
  // types overwrite it below.
  box->type = param.MsgBoxType;
  box->title = param.subject;
  box->message = param.value;
  box->specialWord = param.specialWord;
  switch (param.MsgBoxType) {
    case MessageBoxType::None:
      box->onlyOkShown = box->okShown = box->cancelShown = false;
      // Callbacks of unused buttons are emptied in each known type, since the window may still
      // hold those of the box it showed before.
      box->onlyOk = box->ok = box->cancel = nullptr;
      box->title = Text(Type_UIGameString::Title_Notice);
      break;
    case MessageBoxType::Only_OK:
      box->onlyOkShown = true;
      box->okShown = box->cancelShown = false;
      box->onlyOk = param.confirmAction;
      box->ok = box->cancel = nullptr;
      box->title = Text(Type_UIGameString::Title_Notice);
      break;
    case MessageBoxType::OK_Cancel:
      box->onlyOkShown = false;
      box->okShown = box->cancelShown = true;
      box->onlyOk = nullptr;
      box->ok = param.confirmAction;
      box->cancel = param.cancelAction;
      box->title = Text(Type_UIGameString::Warning);
      break;
    default:
      // Buttons and callbacks stay as they were; the caller's texts show.
      GLog::LogWarning("MessageBoxType Error");
      break;
  }
  // Comes last so that the window is told only once type, texts, buttons and callbacks are all in
  // place; an unknown type gets here too.
  Wnd->OnFilled();
}

namespace GUtil {

void AppQuit() {
  // The message is a literal, so it is the same in every language, while the title follows the
  // current one. No cancel action is passed, so Cancel has no callback to run.
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::OK_Cancel, Type_UIGameString::Warning, "게임을 종료하시겠습니까?", &AppQuitRes);
}

}  // namespace GUtil
