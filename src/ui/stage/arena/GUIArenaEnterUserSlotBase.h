#pragma once
// One player's slot on the arena and duel entrance screens: searching
// (Initialize: unknown name, empty gauge, no portrait) and ready (either
// SetInfo, from the own player data or from an opponent's plain values: name,
// combat power, score, the ready label, the gauge filling to full and the
// small round face). The score label is optional: templates without it get everything
// else. End clears the gauge and gives the portrait back to its pool.

#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>

#include "engine/widgets/Widget.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/gauge/GUIGauge.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUIPrefab_Ctrl.h"

struct GPlayerData;

class GUIArenaEnterUserSlotBase : public GUIWndBase {
 public:
  enum class GArenaUserType : int32_t { Find = 0, Ready = 1 };

  engine::Ref<GUIKavraFont> Name;
  engine::Ref<GUIKavraFont> AttakPower;
  engine::Ref<GUIKavraFont> ArenaScore;
  engine::Ref<engine::Widget> GaugeSprite;
  int MaxGaugeWidthSize = 240;
  engine::Ref<GUIKavraFont> EntranceStatusLabel;
  engine::Ref<engine::Widget> m_PortraitDummy;
  BOOST_DESCRIBE_CLASS(GUIArenaEnterUserSlotBase, (),
                       (Name, AttakPower, ArenaScore, GaugeSprite, MaxGaugeWidthSize, EntranceStatusLabel,
                        m_PortraitDummy),
                       (), ())

  GUIGauge m_Gauge;
  std::string m_PortraitPath;
  GUIPrefab_Ctrl m_PortraitUICtrl;

  void Initialize();
  void SetInfo(const GPlayerData& pData);
  void SetInfo(const std::string& name, int level, int job, int avatarArmor, int attackPower, int arenaScore);
  void End();

  void SetStatusLabel(GArenaUserType type);
  void InitGauge();
  void ReadyGauge();
  void PortraitInit();
  void ShowIcon(int armour, int job, int level);
  void ResetUI();
};
