/*
 * Runs the button and back-key rules of an open message box and holds the one presenter that shows
 * boxes. Press and BackKey share an order: copy the callback, close the window, then run the copy.
 */
#include "core/GMessageBoxPresenter.h"

void GMessageBoxWindow::Press(GMessageBoxButton button) {
  if (!IsOpen()) return;
  GMessageBoxContent* box = GetMessageBox();
  if (!box) {
    CloseWindow();
    return;
  }
  std::function<void()> callback;
  switch (button) {
    case GMessageBoxButton::OnlyOK:
      // Pressing a hidden button leaves the window open.
      if (!box->onlyOkShown) return;
      // A copy, since closing may destroy the box that holds the original.
      callback = box->onlyOk;
      break;
    case GMessageBoxButton::OK:
      if (!box->okShown) return;
      callback = box->ok;
      break;
    case GMessageBoxButton::Cancel:
      if (!box->cancelShown) return;
      callback = box->cancel;
      break;
  }
  CloseWindow();
  // Nothing of this window is touched after the callback: it may open the next box.
  if (callback) callback();
}

void GMessageBoxWindow::BackKey() {
  if (!IsOpen()) return;
  std::function<void()> callback;
  // Unlike Press, this goes by the box type and ignores which buttons are shown.
  if (GMessageBoxContent* box = GetMessageBox()) {
    if (box->type == MessageBoxType::Only_OK) callback = box->onlyOk;
    if (box->type == MessageBoxType::OK_Cancel) callback = box->cancel;
  }
  CloseWindow();
  if (callback) callback();
}

namespace {

std::shared_ptr<GMessageBoxPresenter>& BoundPresenter() {
  static std::shared_ptr<GMessageBoxPresenter> presenter;
  return presenter;
}

}  // namespace

void GMessageBoxPresenter::Bind(std::shared_ptr<GMessageBoxPresenter> presenter) {
  BoundPresenter() = std::move(presenter);
}

// The pointer is borrowed: binding another presenter gives up the share that was held here.
GMessageBoxPresenter* GMessageBoxPresenter::Bound() { return BoundPresenter().get(); }
