#pragma once
// The membership screen: the player's grade with its icon, the mileage and
// experience bars, the next grade, and five benefits of which the grade
// allows a number. Tapping a benefit asks for confirmation and then
// MEMBERSHIP_BENEFIT; the benefit is counted, and its notice shown, when the
// server's answer accepts it (the handler hands the answer on); a refusal
// switches the button back and shows the server's error. The grade-up popup
// announces a grade and leads to the screen.

#include <boost/describe/class.hpp>

#include <optional>
#include <vector>

#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/BUTTONIDX.h"

class GUIButtonChangeMemberShip;
class GUIKavraFont;
class GUIProgressBar;
namespace engine {
class Animation;
class Sprite;
}  // namespace engine

class GUIWndMemberShip : public GUIWndBase {
 public:
  std::vector<engine::Ref<GUIButtonChangeMemberShip>> m_ButtonList;
  engine::Ref<engine::Sprite> m_SpriteLeague;
  engine::Ref<GUIKavraFont> m_LeagueName, m_ExplainSelection, m_NextGrade;
  engine::Ref<GUIProgressBar> m_CurMileageBar, m_NextExpBar;
  engine::Ref<GUIKavraFont> m_Benefit1, m_Benefit2, m_Benefit3, m_Benefit4, m_Benefit5;
  BOOST_DESCRIBE_CLASS(GUIWndMemberShip, (),
                       (m_ButtonList, m_SpriteLeague, m_LeagueName, m_ExplainSelection, m_NextGrade, m_CurMileageBar,
                        m_NextExpBar, m_Benefit1, m_Benefit2, m_Benefit3, m_Benefit4, m_Benefit5),
                       (), ())

  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  bool onClick(engine::GameObject* go) override;
  void onClose() override;

  void CallBackMessage(BUTTONIDX index, bool on);
  void ConfirmMessage();
  void CancelMessage();
  // The server's answer to the benefit asked for (code 0: granted).
  void RecvBenefit(int32_t code);
  // The answer handed to the shown screen, when there is one.
  static void OnBenefitAnswer(int32_t code);

  int32_t CurCount() const { return m_iCurCount; }
  int32_t MaxCount() const { return m_iMaxCount; }
  bool IsPending() const { return m_Pending.has_value(); }

 private:
  void ApplyAvailability();
  GUIButtonChangeMemberShip* Button(BUTTONIDX index) const;

  BUTTONIDX m_eButtonIdx = BUTTONIDX::BUTTON1;
  bool m_bOn = false;
  int32_t m_iMaxCount = 0;
  int32_t m_iCurCount = 0;
  std::optional<BUTTONIDX> m_Pending;
};

class GUIWndMemberShipPopup : public GUIWndBase {
 public:
  engine::Ref<GUIKavraFont> m_LeagueName;
  engine::Ref<engine::Sprite> m_LeagueSprite;
  BOOST_DESCRIBE_CLASS(GUIWndMemberShipPopup, (), (m_LeagueName, m_LeagueSprite), (), ())

  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  bool onClick(engine::GameObject* go) override;

 private:
  engine::Ref<engine::Animation> anim;
};
