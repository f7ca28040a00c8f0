#pragma once
// The incoming duel request: the challenger's name, record, attack, defence
// and portrait, and a 5 s gauge with the seconds left. Accept or decline
// answers the challenger (one message each); running out of time or auto
// play starting declines. The back key closes the shell and sends nothing.
// The challenger's name is shown with its markup escaped.
//
// Shown with the NDPvp record by its shell's ShowProposal (GUIWindowPvpModePopup).

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "core/GTimer.h"
#include "engine/Object.h"
#include "net/protocol/records/GuildMessages.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/gauge/GUIGauge.h"
#include "ui/widgets/GUIPrefab_Ctrl.h"

class GUIKavraFont;
namespace engine {
class Sprite;
class Widget;
}

class GUIPvpModePopup : public GUIWndBase {
 public:
  engine::Ref<GUIKavraFont> NameLabel, PvpRecord, ATK, DEF, describeLabel, remainTimeLabel;
  engine::Ref<engine::Sprite> timerGauge;
  int32_t m_MaxGaugeWidth = 300;
  engine::Ref<engine::Widget> m_PortraitDummy;
  BOOST_DESCRIBE_CLASS(GUIPvpModePopup, (),
                       (NameLabel, PvpRecord, ATK, DEF, describeLabel, remainTimeLabel, timerGauge, m_MaxGaugeWidth,
                        m_PortraitDummy),
                       (), ())

  GUIGauge m_Gauge;
  GTimer m_Timer;
  int32_t WaitTime = 5;
  std::optional<NDPvp> m_Data;
  std::string m_PortraitPath;
  GUIPrefab_Ctrl m_PortraitUICtrl;

  void onShow(const ObjectArray& Param) override;
  // Shows the proposal and starts its gauge (after the show).
  void Begin(const NDPvp& proposal);
  void onClose() override;
  void onUpdate() override;

  void PortraitInit();
  void ShowIcon(int32_t avatarArmor, int32_t job, int32_t level);
  // The gauge's report: its index and the width left in percent of the full.
  void ShowRemainTime(int index, int percent);
  void OnAccept();
  void OnDecline();

 private:
  void CloseShell();
};
