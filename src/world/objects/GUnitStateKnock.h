#pragma once
// A knock state of a unit (knock-back, knock-down): the clip of `Motion` once;
// the unit neither stands nor walks until it has played to its end, then it
// stands. Without the clip the last entry's answer stays.
//
// `Base` is the state base of a kind of unit: its eAnim, ChangeMotion by
// motion, StandWhenEnded, and the CanStand/CanMove answers.
//
//   class GMonsterStateKnockBack
//       : public GUnitStateKnock<GMonsterStateBase, GMonsterStateBase::eAnim::Battle_KnockBack> {};

#include <any>

template <class Base, typename Base::eAnim Motion>
class GUnitStateKnock : public Base {
 public:
  void OnBegin(const std::any& /*customData*/) override {
    if (this->ChangeMotion(Motion, false, [this, stand = this->StandWhenEnded()](bool isSkip) {
          if (isSkip) return;
          m_IsEnd = true;
          stand(false);
        }))
      m_IsEnd = false;
    this->ReportBegin();
  }
  bool CanStand() const override { return m_IsEnd; }
  bool CanMove() const override { return m_IsEnd; }

 private:
  bool m_IsEnd = true;
};
