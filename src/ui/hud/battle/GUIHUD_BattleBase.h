#pragma once
// The HUD part shared by every battle HUD (common, tutorial, PvP, raid): its
// commands, the auto-skill button (its look follows the auto spell AI, with a
// highlight effect while active), the card-recall buttons, the option button
// and the mapping of the unit kinds to battle frames. The frames hide while
// the own avatar is dead (Battle_Hide) and return on revival (Battle_Show).

#include <boost/describe/class.hpp>

#include <memory>

#include "engine/widgets/Widget.h"
#include "ui/hud/GUIHUD_Base.h"

class GUIClock;
class GUIDoubleSprBtn;
class GUIFx;

class GUIHUD_BattleBase : public GUIHUD_Base {
 public:
  static constexpr int32_t RECALLCARD_ITEM = 10010;
  static constexpr const char* kAutoSkillFx = "EF_UI_HUD_AutoSkill_Button";

  engine::Ref<GUIClock> m_Timer;
  engine::Ref<engine::GameObject> m_RefreshCard;
  engine::Ref<engine::GameObject> m_NARefreshCard;
  engine::Ref<GUIDoubleSprBtn> m_AutoSkillBtn;
  engine::Ref<engine::GameObject> ChatPosition;
  engine::Ref<engine::GameObject> m_btnClose;
  engine::Ref<engine::Widget> m_AutoWidget;
  BOOST_DESCRIBE_CLASS(GUIHUD_BattleBase, (GUIHUD_Base),
                       (m_Timer, m_RefreshCard, m_NARefreshCard, m_AutoSkillBtn, ChatPosition, m_btnClose, m_AutoWidget),
                       (), ())

  std::shared_ptr<GUIFx> m_AutoFx;

  // The battle frame kind of a unit kind (None, with a warning, for None or
  // an unknown value).
  static GUIHUD_Unit::eType BattleFrameType(UIUnitType type);

  // --- overrides ---
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void Command(GUIHUD_Command type, const std::any& data) override;
  void End() override;
  void RegisterUI(const std::shared_ptr<GUnitData>& unit, UIUnitType type, bool isChange,
                  std::function<void()> registCallBack) override;
  using GUIHUD_Base::RegisterUI;

  // --- the battle HUD's own operations, in slot order ---
  virtual void ClockBegin() {}
  virtual void ClockEnd() {}
  virtual void On_Exit();
  virtual void On_AutoSkill();
  virtual void On_RefreshCard();

  // --- command work ---
  void SetBattleActive(bool active);
  void RefreshCardBtn(const std::any& data);
  void ResetUI(const std::any& data);
  void SetVisibleAutoSpell(bool visible);
  void ShowUI_MissionPopUp();
  void ShowUI_Timmer(const std::any& data);
  void HideUI_MissionPopUp();
  void HideUI_Timmer();
  void MpRegenUpdate(const std::any& data);
  void VisibleOptionBtn(const std::any& data);
  // The auto-skill look follows the auto spell AI.
  void AutoActive();

 protected:
  // The look `active` with the highlight effect on, or off without it.
  void SetAutoLook(bool active);
  void RemoveAutoFx();
};
