/*
 * Opens the result's main window on a field and a fight record. Begin turns the record variant
 * into a std::any, leaves it with the main frame and then shows the window. The frame is looked up
 * at initialization and again on demand.
 */
#include "ui/stage/battleresult/GUIWindowBattleResultMain.h"

#include <any>
#include <type_traits>
#include <utility>
#include <variant>

#include "startup/GPathUtil.h"
#include "ui/stage/battleresult/GUIBattleResultMainFrame.h"

void GUIWindowBattleResultMain::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_bModal = true;
  m_bUseBlackPanel = false;
  m_bCoverLowerWindows = false;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

void GUIWindowBattleResultMain::onInitialize() {
  GUIWindow::onInitialize();
  m_Controller.Reset(GetChildWnd<GUIBattleResultMainFrame>());
}

// Looks the frame up again while the reference is empty, so callers still have to test for null.
GUIBattleResultMainFrame* GUIWindowBattleResultMain::GetCtrl() {
  if (!m_Controller.Get()) m_Controller.Reset(GetChildWnd<GUIBattleResultMainFrame>());
  return m_Controller.Get();
}

void GUIWindowBattleResultMain::Begin(Type_Field field, const BattleResultRecord& record) {
  // The frames read the record as it came: none stays an empty value.
  std::any data = std::visit(
      [](const auto& r) -> std::any {
        // The any holds the concrete record type, not the variant, so a reader must cast to
        // exactly that type; monostate becomes an any without a value.
        if constexpr (std::is_same_v<std::decay_t<decltype(r)>, std::monostate>)
          return std::any();
        else
          return r;
      },
      record);
  if (GUIBattleResultMainFrame* frame = GetCtrl()) frame->SetNext(field, std::move(data));
  onShow({});
}

bool GUIWindowBattleResultMain::onBack() {
  // The key counts as handled even if the frame is absent.
  if (GUIBattleResultMainFrame* frame = GetCtrl()) frame->OnForceOnEnd();
  return true;
}
