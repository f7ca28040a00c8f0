#pragma once
// The fall-down state of a unit: the start clip, then its loop, for the down
// time (seconds, the change's data); then the end clip, after which the unit
// stands. It neither stands nor walks until the end clip has started.
//
// `Base` is the state base of a kind of unit, as for GUnitStateKnock.

#include <any>

#include "engine/Time.h"

template <class Base>
class GUnitStateFallDown : public Base {
 public:
  using eAnim = typename Base::eAnim;

  void OnBegin(const std::any& customData) override {
    this->ChangeMotion(eAnim::Battle_FallDown_Start, false, [this](bool isSkip) {
      if (!isSkip) this->ChangeMotion(eAnim::Battle_FallDown_Loop, true);
    });
    m_CurrentTime = 0;
    m_IsEnd = false;
    m_DownTime = 0;
    if (const auto* t = std::any_cast<float>(&customData)) m_DownTime = *t;
    this->ReportBegin();
  }

  void Update() override {
    if (m_IsEnd) return;
    m_CurrentTime += engine::Time::deltaTime();
    if (m_CurrentTime < m_DownTime) return;
    m_IsEnd = true;
    this->ChangeMotion(eAnim::Battle_FallDown_End, false, this->StandWhenEnded());
  }

  bool CanStand() const override { return m_IsEnd; }
  bool CanMove() const override { return m_IsEnd; }

 private:
  float m_CurrentTime = 0;
  float m_DownTime = 0;
  bool m_IsEnd = false;
};
