#pragma once
// The battle frame of a player (an ally, or the opponent): HP with a grey
// frame at 0, two rows of mana pips (0 to 10 and above 10), the portrait of
// the player's costume and job with the party-leader mark.

#include <boost/describe/class.hpp>

#include "engine/widgets/Widget.h"
#include "ui/hud/battle/GUIHUD_BattleUnit.h"

class GUISlotEmptyOrFillMgr;
class GPlayer;
struct GPlayerData;

class GUIHUD_BattlePartyCommon : public GUIHUD_BattleUnit {
 public:
  static constexpr int32_t MAX_MANA = 10;
  // The frames grey at this order of the grayscale override.
  static constexpr int32_t kGrayOrder = 50;

  engine::Ref<GUISlotEmptyOrFillMgr> m_Mp;
  engine::Ref<GUISlotEmptyOrFillMgr> m_MpOver;  // optional
  BOOST_DESCRIBE_CLASS(GUIHUD_BattlePartyCommon, (GUIHUD_BattleUnit), (m_Mp, m_MpOver), (), ())

  int32_t m_CostumeId = -1;
  int32_t m_Job = -1;
  bool m_IsLeader = false;
  engine::Ref<engine::Widget> m_Widget;

  void onCreate() override;
  bool Initialize(const std::any& data) override;
  void Clear() override;
  void OnChangeHp(int32_t newValue, int32_t otherValue) override;
  void OnChangeMp(int32_t val, int32_t otherVal) override;
  void OnChangeLv(int32_t val, bool isInit) override;
  void OnChangePortrait(int32_t costumeItemID, int32_t job) override;
  using GUIHUD_BattleUnit::OnChangePortrait;
  void OnChangeLeaderIcon(bool isLeader) override;
  void PortraitInit() override;

 protected:
  // The player with the frame's id and its data, or false with the warnings.
  bool FindPlayer(GPlayer*& player, const GPlayerData*& data) const;
  void InitMana(const GPlayerData& data);
};
