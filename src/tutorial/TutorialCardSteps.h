#pragma once
// The card-hand lessons of the battle tutorial: the opening shuffle and deal
// (Tutorial_CardShuffle), one card pulled from the pile, waiting for a card
// use with the guide on one hand card (the game freezes shortly after the hand
// shows), waiting for the targeting answer (frozen once the range effect has
// opened), and waiting for a shuffle. Every handler a step adds is removed in
// its event or at its end; every freeze ends with the step.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "cards/hand/GHandWindows.h"
#include "core/GTime.h"
#include "engine/Routine.h"
#include "tutorial/TutorialGuideSteps.h"

class Tutorial_CardShuffle : public Tutorial_StateBase {
 public:
  void OnStateBegin() override;
  void OnStateEnd() override;
  void PreLoadCard() override;
  void OnHandsEvent(eHandEvent event);

  uint32_t m_CardID_01 = 0;
  uint32_t m_CardID_02 = 0;
  uint32_t m_CardID_03 = 0;
  uint32_t m_CardID_04 = 0;
  uint32_t m_CardID_05 = 0;
  uint32_t m_CardID_06 = 0;
  uint32_t m_CardID_07 = 0;
  uint32_t m_CardID_08 = 0;

  BOOST_DESCRIBE_CLASS(Tutorial_CardShuffle, (Tutorial_StateBase),
                       (m_CardID_01, m_CardID_02, m_CardID_03, m_CardID_04, m_CardID_05, m_CardID_06, m_CardID_07,
                        m_CardID_08),
                       (), ())

 private:
  std::vector<uint32_t> CardList() const;
  int32_t m_HandListener = 0;
};

class Tutorial_CardPullout : public Tutorial_StateBase {
 public:
  void OnStateBegin() override;

  uint32_t m_CardID = 0;
  uint32_t m_NextCardID = 0;

  BOOST_DESCRIBE_CLASS(Tutorial_CardPullout, (Tutorial_StateBase), (m_CardID, m_NextCardID), (), ())
};

class Tutorial_CardUseWaiting : public Tutorial_GuideUIOpen {
 public:
  void OnStateBegin() override;
  void OnStateEnd() override;
  void ShowGuideWindow() override;
  void OnClickButton(const std::string&, const ObjectArray&) override {}
  void Update() override;
  engine::Routine Pause(float fDelay);
  void OnHandsEvent(eHandEvent event);
  bool IsFrozen() const { return TimeScaleInfo != nullptr; }

  int32_t m_nCardID = 0;

  BOOST_DESCRIBE_CLASS(Tutorial_CardUseWaiting, (Tutorial_GuideUIOpen), (m_nCardID), (), ())

 private:
  int32_t m_HandListener = 0;
  engine::Coroutine PauseCoroutine;
  GTime::Request TimeScaleInfo;
};

class Tutorial_CardGuideTouchPosition : public Tutorial_StateBase {
 public:
  void OnStateBegin() override;
  void OnStateEnd() override;
  void OnServerEvent(const std::string& name, const ObjectArray& params);
  void OnControlEvent(const std::string& name, const ObjectArray& params);
  bool IsFrozen() const { return TimeScaleInfo != nullptr; }

  BOOST_DESCRIBE_CLASS(Tutorial_CardGuideTouchPosition, (Tutorial_StateBase), (), (), ())

 private:
  GTime::Request TimeScaleInfo;
};

class Tutorial_CardGuideHandsShuffleFocus : public Tutorial_GuideUIOpen {
 public:
  void OnStateBegin() override;
  void OnStateEnd() override;
  void Init() override {}
  void OnClickButton(const std::string&, const ObjectArray&) override {}
  void OnServerEvent(const std::string& name, const ObjectArray& params);

  BOOST_DESCRIBE_CLASS(Tutorial_CardGuideHandsShuffleFocus, (Tutorial_GuideUIOpen), (), (), ())
};
