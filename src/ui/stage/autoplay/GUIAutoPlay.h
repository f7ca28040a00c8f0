#pragma once
// The auto-play control: before a run the setup popup of its mode (play type,
// the difficulties the current area offers, auto revive), during a run the
// running display with the repeat number and, between runs, a count-down of
// number pictures on game time; it asks before a run is stopped. The chosen
// difficulties live in GAutoPlayMgr; the control only shows them.

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "combat/auto/GAutoPlayType.h"
#include "core/GTimer.h"
#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TweenAlpha.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/GUIKavraFont.h"

class GMessageBoxWindow;

class GUIAutoPlay : public GUIWndBase {
 public:
  static constexpr int32_t kReadySeconds = 5;
  static constexpr const char* kCountSprite = "Count_num_0";

  engine::Ref<engine::GameObject> MainPopup_Battlefield;
  engine::Ref<engine::GameObject> MainPopup_TrainField;
  engine::Ref<engine::GameObject> BattleFieldGroup;
  engine::Ref<GUIKavraFont> AutoPlayLabel;
  engine::Ref<engine::GameObject> Sprite_Radio_FiveTimes;
  engine::Ref<engine::GameObject> Sprite_Radio_UntilVP;
  engine::Ref<engine::GameObject> Sprite_Radio_Train_FiveTimes;
  engine::Ref<engine::GameObject> Sprite_Radio_Train_UntilVP;
  engine::Ref<engine::GameObject> Sprite_AutoRevive;
  engine::Ref<engine::GameObject> Sprite_Train_AutoRevive;
  std::vector<engine::Ref<engine::GameObject>> m_SelectDiffSprite;
  engine::Ref<engine::GameObject> RejectDiffBtn_Normal;
  engine::Ref<engine::GameObject> RejectDiffBtn_Hard;
  engine::Ref<engine::GameObject> RejectDiffBtn_Hell;
  engine::Ref<GUIKavraFont> TitleLabel;
  engine::Ref<GUIKavraFont> ExplainLabel;
  engine::Ref<GUIKavraFont> ExplaneLabel_Train;
  engine::Ref<engine::GameObject> ReadyCountGroup;
  engine::Ref<engine::Sprite> ReadyLabel;
  engine::Ref<engine::TweenAlpha> ReadyTimeFadeAlpha;
  BOOST_DESCRIBE_CLASS(GUIAutoPlay, (),
                       (MainPopup_Battlefield, MainPopup_TrainField, BattleFieldGroup, AutoPlayLabel,
                        Sprite_Radio_FiveTimes, Sprite_Radio_UntilVP, Sprite_Radio_Train_FiveTimes,
                        Sprite_Radio_Train_UntilVP, Sprite_AutoRevive, Sprite_Train_AutoRevive, m_SelectDiffSprite,
                        RejectDiffBtn_Normal, RejectDiffBtn_Hard, RejectDiffBtn_Hell, TitleLabel, ExplainLabel,
                        ExplaneLabel_Train, ReadyCountGroup, ReadyLabel, ReadyTimeFadeAlpha),
                       (), ())

  GAutoPlayType m_PlayType = GAutoPlayType::FiveTimes;
  GAutoPlayMode m_PlayMode = GAutoPlayMode::BattleField;
  bool m_AutoRevive = false;
  GTimer m_ReadyTimer;
  int m_OldTime = 0;
  // The open stop question, only compared, never called through; its object,
  // to tell touches inside it.
  GMessageBoxWindow* myMsgPopup = nullptr;
  engine::Ref<engine::GameObject> m_MsgPopupObject;

  void Begin(GAutoPlayDisplayType dispType, GAutoPlayMode mode);
  void SetStartReadyTimer(int seconds);
  void StopAutoPlay();
  void OnExit() { StopAutoPlay(); }
  void ForceClosePopupDiactive();
  void ShowClosePopup();
  // Whether the open stop question's window holds `go`.
  bool IsInsidePopup(const engine::GameObject* go) const;
  bool IsSetupOpen() const;

  // -- template-bound
  void OnRadioBtn1();
  void OnRadioBtn2();
  void OnAutoReviveToggle();
  void OnSelectNormal();
  void OnSelectHard();
  void OnSelectHell();
  void OnConfirm();
  void OnChat();
  void OnCancelPopup();
  void OnStopAutoplayStep2();

  void onClose() override;
  void onUpdate() override;

  void ResetUI();
  void SetDisplay(GAutoPlayDisplayType dispType);
  void SetText();
  void SetInfoLabel();
  void SetRadioSprite();
  void SetSpriteDifficulty();
  void ResetSelectDiff();

 private:
  void FlipDifficulty(int32_t difficulty);
  // The count-down's number picture, fading in anew.
  void ShowNumber(int n);
  void StartRun();
};
