/*
 * Checks both arguments, sends them with this command as the listener and logs the tagged answer.
 */
#include "account/GDP_GoogleGame_SetStepsAchievementImmediate.h"

#include "account/DPAccount.h"
#include "account/DPResult.h"

namespace {
constexpr const char* kName = "GDP_GoogleGame_SetStepsAchievementImmediate";
}

void GDP_GoogleGame_SetStepsAchievementImmediate::OnBegin(const std::any& arg1, const std::any& arg2) {
  GDPClassType::OnBegin(arg1, arg2);
  std::string id;
  int32_t steps = 0;
  // The test stops at the first refusal: with a bad id the steps are not read, and either refusal
  // ends the call before the SDK.
  if (!ArgRequiredText(kName, 1, arg1, id) || !ArgInt(kName, 2, arg2, steps)) return;
  if (m_Account) m_Account->setStepsAchievementImmediate(id, steps, Listener<IDPListener>());
}

void GDP_GoogleGame_SetStepsAchievementImmediate::OnResult(const DPResult& result) {
  if (result.requestTag == DPRequestTypeTag::SetStepsAchievementImmediate) LogOutcome(kName, "set", result);
}
