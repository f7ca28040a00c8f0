#pragma once
// The daily-mission box of the open-field interface: the first daily mission
// (in list order) that has not reached its target, its name with the count
// (at most the target) and its description; touched, it runs the mission's
// shortcut behind the shortcut window's minimum level. It hides itself when
// every daily mission has reached its target. Its side-bar effect shows
// while it is active. Show() is called by the interface (level 10 and up).
//
// Contract: the box keeps a copy of the mission it shows. Main thread only.

#include <boost/describe/class.hpp>

#include <memory>
#include <optional>

#include "engine/Object.h"
#include "stage/missions/GMissionMgr.h"
#include "ui/framework/GUIWndBase.h"

class GUIKavraFont;
class GUIFx;
namespace engine {
class Widget;
}  // namespace engine

class GUIOpenMissionPopup : public GUIWndBase {
 public:
  static constexpr const char* kFx = "EF_UI_HUD_SideBar_Mission";

  engine::Ref<GUIKavraFont> m_Title;
  engine::Ref<GUIKavraFont> m_SubScript;
  engine::Ref<engine::Widget> m_FxBG;
  BOOST_DESCRIBE_CLASS(GUIOpenMissionPopup, (), (m_Title, m_SubScript, m_FxBG), (), ())

  std::optional<GMissionInfo> m_Data;
  std::shared_ptr<GUIFx> m_Fx;

  void onCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Show() override;
  void On_Click();
  // The title and subtitle texts of another box's labels.
  void CopyFromAnother(const GUIKavraFont* title, const GUIKavraFont* subScript);

 private:
  void FxShow();
  void FxHide();
};
