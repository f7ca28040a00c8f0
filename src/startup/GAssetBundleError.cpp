#include "startup/GAssetBundleError.h"

#include "core/GLog.h"
#include "engine/Application.h"
#include "engine/NativeDialog.h"

namespace {

// The bound presenter and the default. The default is made with the slot, not
// on first use, so that reading the presenter writes nothing.
struct PresenterSlot {
  std::shared_ptr<GAssetBundleError::IPresenter> bound;
  std::shared_ptr<GAssetBundleError::IPresenter> fallback = std::make_shared<GAssetBundleErrorHeadless>();
};

PresenterSlot& Slot() {
  static PresenterSlot slot;
  return slot;
}

}  // namespace

void GAssetBundleError::SetPresenter(std::shared_ptr<IPresenter> presenter) { Slot().bound = std::move(presenter); }

void GAssetBundleError::ResetPresenter() {
  // The default goes too (the dialogs it keeps); swapped out first, so that a
  // destructor that shows a dialog finds the new default.
  PresenterSlot fresh;
  std::swap(fresh, Slot());
}

GAssetBundleError::IPresenter& GAssetBundleError::Presenter() {
  PresenterSlot& slot = Slot();
  return slot.bound ? *slot.bound : *slot.fallback;
}

std::shared_ptr<GAssetBundleError::Answer> GAssetBundleError::OnError(const std::string& error) {
  auto answer = std::make_shared<Answer>();
  GLog::LogError("{0}", error);
  Presenter().Show(kTitle, error,
                   [answer] {
                     answer->Set(true);
                     OnDlgResult();
                   },
                   [answer] { answer->Set(false); });
  return answer;
}

void GAssetBundleError::OnDlgResult() { engine::Application::Quit(); }

void GAssetBundleErrorHeadless::Show(const std::string& title, const std::string& text, std::function<void()> onYes,
                                     std::function<void()> onNo) {
  m_shown.push_back({title, text, std::move(onYes), std::move(onNo), false});
}

bool GAssetBundleErrorHeadless::Press(bool yes) {
  if (!IsOpen()) return false;
  auto& d = m_shown.back();
  d.answered = true;
  if (auto f = yes ? d.onYes : d.onNo) f();
  return true;
}

void GAssetBundleErrorNative::Show(const std::string& title, const std::string& text, std::function<void()> onYes,
                                   std::function<void()> onNo) {
  engine::NativeDialog::SetButtonLabels("Yes", "No");
  engine::NativeDialog::Show(title, text, engine::NativeDialogButtons::Two, std::move(onYes), std::move(onNo));
}
