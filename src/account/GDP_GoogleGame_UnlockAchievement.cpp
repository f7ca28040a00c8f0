/*
 * Takes the achievement id from the first argument and unlocks it without a listener, so no
 * outcome is reported here.
 */
#include "account/GDP_GoogleGame_UnlockAchievement.h"

#include "account/DPAccount.h"

namespace {
constexpr const char* kName = "GDP_GoogleGame_UnlockAchievement";
}

void GDP_GoogleGame_UnlockAchievement::OnBegin(const std::any& arg1, const std::any& arg2) {
  GDPClassType::OnBegin(arg1, arg2);
  std::string id;
  if (!ArgRequiredText(kName, 1, arg1, id)) return;
  if (m_Account) m_Account->unlockAchievement(id);
}
