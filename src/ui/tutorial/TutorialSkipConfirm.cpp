/*
 * Shows the tutorial's skip question and ties the box to the window that asked. The cast gives
 * null for a null box, and then nothing is attached.
 */
#include "ui/tutorial/TutorialSkipConfirm.h"

#include "masterdata/store/GUtil_MessageBox.h"
#include "ui/framework/GUIWindowBase.h"

namespace Tutorial {

void ConfirmSkip(GUIWindowBase* owner, std::function<void()> onOk) {
  GMessageBoxWindow* box = GUtil_MessageBox::Get()->Show(MessageBoxType::OK_Cancel, Type_UIGameString::Title_Notice,
                                                         Type_UIGameString::Tutorial_Popup, std::move(onOk));
  if (auto* wnd = dynamic_cast<GUIWindowBase*>(box); wnd && owner) owner->AddSubWindow(wnd);
}

}  // namespace Tutorial
