#include "ui/framework/GUIWindowSeamImpl.h"

#include "engine/ComponentRegistry.h"
#include "ui/framework/GUIMgr.h"

namespace {
GUIMgr* Manager() { return GUIMgr::GetIfSafe(); }
}  // namespace

void GUIWindowSeamImpl::ShowWindow(std::string_view window, const ObjectArray& params) {
  if (GUIMgr* ui = Manager()) ui->ShowUIByName(window, params);
}

void GUIWindowSeamImpl::FadeWindow(std::string_view window, const ObjectArray& params) {
  GUIMgr::FadeUIOf(window, params);
}

void GUIWindowSeamImpl::CloseWindow(std::string_view window) {
  if (GUIMgr* ui = Manager()) ui->CloseUIByName(window, false);
}

void GUIWindowSeamImpl::LoadWindow(std::string_view window) {
  if (GUIMgr* ui = Manager()) ui->LoadUIByName(window);
}

bool GUIWindowSeamImpl::IsWindowVisible(std::string_view window) {
  GUIMgr* ui = Manager();
  return ui && ui->IsVisibleByName(window);
}

void GUIWindowSeamImpl::RefreshWindow(std::string_view window) {
  GUIMgr* ui = Manager();
  if (GUIWindow* wnd = ui ? ui->GetUIByName(window) : nullptr)
    engine::ComponentRegistry::Instance().Call(*wnd, "UpdateData");
}
