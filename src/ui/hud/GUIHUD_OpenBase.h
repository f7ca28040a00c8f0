#pragma once
// The open field's HUD part (in "OF_HUD_Common" of GUIOpenFieldWindow): the
// menu buttons and the windows they open, the level gates of the challenge
// (7), adventure (5) and mission (10) contents, the hot-time button, the
// membership label, the account-link button, the quest and mission boxes and
// the quest title banner, the field title, the party frames and auto battle
// with its field recommendation.
//
// Contract:
// - Every action is a request to another part: windows through the window
//   manager, moves to the server; what it shows comes from the player, party,
//   mission, quest and attendance models.
// - The hot-time button follows today's rows (rebuilt at midnight for the
//   part's life) every 15 seconds while the part is shown.
// - Optional layout references left unset make their steps no-ops. The slide
//   of the right menu, the last recommendation and today's rows survive
//   closing. Main thread only.

#include <boost/describe/class.hpp>
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "startup/GStartupWindows.h"
#include "ui/hud/GUIHUD_Base.h"

class DBC_Field;
class DBC_System_HotTime;
class GUIKavraFont;
class GUIQuest_Title;
class GUITopBarWindow;
namespace engine {
class Sprite;
}

class GUIHUD_OpenBase : public GUIHUD_Base {
 public:
  static constexpr int32_t MISSION_POPLV = 10;
  static constexpr int32_t kChallengeLevel = 7;
  static constexpr int32_t kAdventureLevel = 5;
  static constexpr int kGrayOrder = 50;

  engine::Ref<engine::Sprite> m_AdventureGrayTarget;
  engine::Ref<engine::Sprite> m_ChallangeGrayTarget;
  engine::Ref<engine::GameObject> m_RightPanel;
  engine::Ref<engine::GameObject> m_RightArrow;
  // The quest box, the next-mission box and the quest title banner (quest
  // and mission window parts).
  engine::Ref<GUIWndBase> m_QuestPopUp;
  engine::Ref<GUIWndBase> m_MissionPopUp;
  engine::Ref<GUIQuest_Title> m_QuestTitle;
  engine::Ref<engine::GameObject> m_DialogNpcShowBtn;
  engine::Ref<engine::GameObject> ChatPosition;
  engine::Ref<engine::GameObject> m_HotTimeBtn;
  engine::Ref<GUIKavraFont> m_VIPGrade;
  engine::Ref<engine::GameObject> m_AccountSync;
  BOOST_DESCRIBE_CLASS(GUIHUD_OpenBase, (GUIHUD_Base),
                       (m_AdventureGrayTarget, m_ChallangeGrayTarget, m_RightPanel, m_RightArrow, m_QuestPopUp,
                        m_MissionPopUp, m_QuestTitle, m_DialogNpcShowBtn, ChatPosition, m_HotTimeBtn, m_VIPGrade,
                        m_AccountSync),
                       (), ())

  bool m_IsRightMenuSlided = false;
  engine::Vector3 m_RightMenuSlideOrig;
  engine::Vector3 m_RightMenuSlideTarget;
  engine::Vector3 m_RightMenuSlideOffset{323, 0, 0};
  engine::Ref<GUITopBarWindow> m_TopBar;
  // The field title banner shown at entry, closed when the part is disabled.
  eStageTitle m_Current = eStageTitle::None;
  engine::Coroutine m_Coroutine;
  std::vector<const DBC_System_HotTime*> m_TodayHotDBC;
  int m_UpdateHot = 0;
  const DBC_Field* recommendField = nullptr;

  // --- window-part slots
  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void onDestory() override;
  void OnEnable() override;
  void OnDisable() override;

  // --- HUD slots
  void Command(GUIHUD_Command type, const std::any& data) override;
  void RegisterUI(const std::shared_ptr<GUnitData>& unit, UIUnitType type, bool isChange,
                  std::function<void()> registCallBack) override;
  void RegisterUI(const NDGroupMemberInfo* unit, UIUnitType type, bool isChange) override;

  // --- menu buttons (layout bindings)
  void OnMenuMainBtn();
  void OnRight_Mission();
  void OnRight_NominationGoods();
  void OnRightBot_CharacterInfo();
  void OnRightBot_CardInfo();
  void OnRightBot_Forge();
  void OnRightBot_Shop();
  void OnRightBot_Challange();
  void OnRightBot_Adventure();
  void OnLeftTop_HotTime();
  void OnLeftMenu_HotTime();
  void OnLeftTop_Mvp();
  void OnLeftMenu_Attendance();
  void OnLeftMenu_PackageGrow();
  void OnLeftMenu_Package28D();
  void OnLeftMenu_Bless();
  void OnLeftMenu_InfoBook();
  void OnLeftMenu_Ranking();
  void OnLeftMenu_Community();
  void OnLeftMenu_Guild();
  void OnAccountSync();
  void OnAutoBattle();
  void OnNpcShopAda();
  void OnNpcShopLE();
  void OnNpcShopSe();
  void OnNpcDialog_Temp() {}
  void OnGoRecommendField();

  // --- the rest
  void ShowQuestTitle(bool isStart, const std::any& data);
  void UpdateMissionPopUp(const std::any& data);
  void ActiveHotTime(bool isShow);
  void UpdateHotMark();
  // A timed re-check: waits, checks, and goes on every 60 seconds.
  engine::Routine UpdateHotMark(float time);
  void InitHotTimeDBC();
  void UpdatePartyUI();
  void ShowFieldTitle();
  void MissionPopUpShow();
  void MissionPopUpHide();
  void CheckCondition();
  void CheckLvRequireContents();
  void CheckVIP();
  void CheckAccountSync();
  void ReleaseCondition();
  void ChangeGrayChallange();
  void ChangeGrayAdventure();
  void TopBarCtrl(bool openShow);
  void UpdateNewMark(int32_t /*newMarkType*/) {}

  // The field auto battle recommends at `level`: the open field of the first
  // row at each level from `level` down to 1, each tried once, then that of
  // scenario region 1; none when all of them lead nowhere.
  static const DBC_Field* FindRecommendField(int32_t level);

 private:
  static int PlayerLevel();
  void PlaceRightMenu();
  void SetUIType(UIUnitType type);
  void ShowMissionBox();

  int m_MissionLvKey = 0;
  bool m_MissionSubscribed = false;
};
