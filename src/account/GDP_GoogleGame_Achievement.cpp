/*
 * Opens the achievement screen with this command as the listener and logs the answer.
 */
#include "account/GDP_GoogleGame_Achievement.h"

#include "account/DPAccount.h"
#include "account/DPResult.h"

namespace {
constexpr const char* kName = "GDP_GoogleGame_Achievement";
}

void GDP_GoogleGame_Achievement::OnBegin(const std::any& arg1, const std::any& arg2) {
  GDPClassType::OnBegin(arg1, arg2);
  if (m_Account) m_Account->showAchievement(Listener<IDPListener>());
}

void GDP_GoogleGame_Achievement::OnResult(const DPResult& result) {
  // The tag alone decides; the error code is not tested, so an error answer is logged as "closed"
  // too.
  if (result.requestTag == DPRequestTypeTag::DPRequestTypeGameServiceScreen) LogOutcome(kName, "closed", result);
}
