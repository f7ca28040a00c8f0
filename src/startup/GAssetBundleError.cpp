#include "startup/GAssetBundleError.h"

#include "core/GLog.h"
#include "core/GSeams.h"
#include "engine/Application.h"
#include "engine/NativeDialog.h"

void GAssetBundleError::SetPresenter(std::shared_ptr<IPresenter> presenter) { GSeams::Bind(std::move(presenter)); }

GAssetBundleError::IPresenter& GAssetBundleError::Presenter() { return GSeams::AssetBundleErrorPresenter(); }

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
