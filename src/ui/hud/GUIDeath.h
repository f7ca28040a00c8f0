#pragma once
// The death window's body: a paid revival at the price of the player's
// revive order (three per stage; Crystal or Dena), a five-second count-down
// that gives the stage up when it runs out, and the automatic revival of auto
// play (one second after death, when the player can pay). Without a revival
// left, or in auto play without auto revival, death gives the stage up at
// once.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>

#include "engine/Routine.h"
#include "engine/widgets/Sprite.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/gauge/GUIGauge.h"

class GUIKavraFont;

class GUIDeath : public GUIWndBase {
 public:
  static constexpr float kAutoReviveDelay = 1.0f;
  static constexpr float kTouchBlockSeconds = 2.0f;
  static inline int32_t WaitTime = 5;

  engine::Ref<engine::GameObject> ReviveBlock;
  engine::Ref<GUIKavraFont> DeathText;
  engine::Ref<engine::Sprite> TimerGauage;
  engine::Ref<engine::Sprite> CurSprite;
  engine::Ref<GUIKavraFont> CurCrystal;
  engine::Ref<engine::Sprite> ReqSprite;
  engine::Ref<GUIKavraFont> ReviveText;
  BOOST_DESCRIBE_CLASS(GUIDeath, (),
                       (ReviveBlock, DeathText, TimerGauage, CurSprite, CurCrystal, ReqSprite, ReviveText), (), ())

  GUIGauge m_UIGauge;
  int32_t m_MaxGauageWidth = 288;
  float m_StartTimer = 0;
  engine::Coroutine AutoCoroutine;

  static int32_t GetWaitTime() { return WaitTime; }

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void onUpdate() override;
  void Revive();
  void OnObserver();
  void GiveUp();
  void FreeCoroutine();

 private:
  void CheckRevive();
  engine::Routine AutoRevive();
  void CloseMe();
};
