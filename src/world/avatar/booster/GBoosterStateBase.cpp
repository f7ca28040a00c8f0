#include "world/avatar/booster/GBoosterStateBase.h"

#include "world/avatar/GAvatarItemBooster.h"

bool GBoosterStateBase::Destroy() {
  StopRes();
  return GStateBase::Destroy();
}

void GBoosterStateBase::OnEnd() {
  StopRes();
  if (m_stateCtrl) m_stateCtrl->OnEndComplete();
}

GAvatarItemBooster* GBoosterStateBase::GetOwner() {
  if (!m_Owner && m_stateCtrl) m_Owner = m_stateCtrl->GetOwner<GAvatarItemBooster>();
  return m_Owner;
}

void GBoosterStateBase::ReportBegin() {
  if (m_stateCtrl) m_stateCtrl->OnBeginComplete();
}

void GBoosterStateBase::PlayRes(const std::vector<GBoosterResInfo>& /*list*/, bool /*isLoop*/) {}

void GBoosterStateBase::StopRes() {
  m_EffectList.clear();
  m_SoundList.clear();
}
