/*
 * Opens and closes the message window by name through the window seam, so both calls share
 * kWindowName.
 */
#include "ui/framework/GSystemMessageBox.h"

#include "core/GSeams.h"

void GSystemMessageBox::Show(const std::string& msg, float showTime) {
  GSeams::Windows().ShowWindow(kWindowName, {msg, showTime});
}

void GSystemMessageBox::End() { GSeams::Windows().CloseWindow(kWindowName); }
