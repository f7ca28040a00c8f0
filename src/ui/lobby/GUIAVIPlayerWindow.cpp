/*
 * Unpacks the two show parameters, keeps the closing callback, and hands the start to DoAction,
 * whose action looks the movie's path up and picks the player call for it. The path table and the
 * player are filled in onInitialize, so a start that finds either missing plays nothing.
 */
#include "ui/lobby/GUIAVIPlayerWindow.h"

#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "startup/GPathUtil.h"
#include "ui/lobby/GUIAVIPlayer.h"

namespace {
// any_cast matches the exact stored type, so the enum and the plain int each need their own test:
// an int 1 becomes ID_PROLOGUE. An int without a movie, such as 7, passes here and ends in Start,
// which finds no path for it.
bool ReadId(const std::any& v, GUIAVIPlayerWindow::eAVI_ID& out) {
  if (const auto* id = std::any_cast<GUIAVIPlayerWindow::eAVI_ID>(&v)) {
    out = *id;
    return true;
  }
  if (const auto* i = std::any_cast<int>(&v)) {
    out = static_cast<GUIAVIPlayerWindow::eAVI_ID>(*i);
    return true;
  }
  return false;
}
}  // namespace

void GUIAVIPlayerWindow::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bCoverLowerWindows = true;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplateName)};
  GUIWindow::onCreate();
}

void GUIAVIPlayerWindow::onInitialize() {
  GUIWindow::onInitialize();
  m_Player.Reset(GetChildWnd<GUIAVIPlayer>());
  m_mapPaths[eAVI_ID::ID_OPENING] = kOpeningPath;
  m_mapPaths[eAVI_ID::ID_PROLOGUE] = kProloguePath;
}

void GUIAVIPlayerWindow::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  if (Param.size() != 2) return;
  eAVI_ID id{};
  if (!ReadId(Param[0], id)) {
    GLog::LogWarning("GUIAVIPlayerWindow: the first parameter is not a movie id");
    return;
  }
  std::function<void()> onClose;
  // The pointer form yields null instead of throwing, so a second parameter of another type leaves
  // the callback empty and the movie still plays.
  if (const auto* f = std::any_cast<std::function<void()>>(&Param[1])) onClose = *f;
  Play(id, std::move(onClose));
}

void GUIAVIPlayerWindow::Play(eAVI_ID eID, std::function<void()> PostCloseAction) {
  m_CloseAction = std::move(PostCloseAction);
  DoAction([eID](GUIWindowBase* wnd, const ObjectArray&) { static_cast<GUIAVIPlayerWindow*>(wnd)->Start(eID); }, {});
}

void GUIAVIPlayerWindow::Start(eAVI_ID eID) {
  auto it = m_mapPaths.find(eID);
  if (it == m_mapPaths.end()) return;
  GUIAVIPlayer* player = m_Player.Get();
  if (!player) return;
  const std::string& path = it->second;
  // Tested before the id, so a web address goes to the refusing call whichever movie it belongs
  // to.
  if (path.find("http") != std::string::npos) {
    player->PlayFromURL(path);
  } else if (eID == eAVI_ID::ID_OPENING) {
    player->PlayFromBundle(path);
  } else {
    player->Play(path);
  }
}

void GUIAVIPlayerWindow::AskToQuit() {
  // The question may be answered after this window is gone, so the callback holds a Ref and checks
  // it.
  engine::Ref<GUIAVIPlayerWindow> self(this);
  GMessageBoxWindow* box = GUtil_MessageBox::Get()->Show(MessageBoxType::OK_Cancel, std::string(kQuitTitle),
                                                         std::string(kQuitText), [self] {
                                                           if (GUIAVIPlayerWindow* w = self.Get()) w->CloseWindow(true);
                                                         });
  if (auto* sub = dynamic_cast<GUIWindowBase*>(box)) AddSubWindow(sub);
}

bool GUIAVIPlayerWindow::onBack() {
  GUIWindow::onBack();
  AskToQuit();
  return true;
}

void GUIAVIPlayerWindow::onClose() {
  GUIWindow::onClose();
  if (m_CloseAction) {
    // Moved out and cleared before the call, so the callback runs once even if it leads back to
    // closing this window.
    std::function<void()> act = std::move(m_CloseAction);
    m_CloseAction = nullptr;
    act();
  }
}
