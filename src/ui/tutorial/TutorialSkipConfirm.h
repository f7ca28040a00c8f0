#pragma once
// The tutorial windows' skip question: the OK-Cancel box "Title_Notice" /
// "Tutorial_Popup", tied to the window as its sub-window. OK runs `onOk`;
// Cancel closes only the box.

#include <functional>

class GUIWindowBase;

namespace Tutorial {
void ConfirmSkip(GUIWindowBase* owner, std::function<void()> onOk);
}  // namespace Tutorial
