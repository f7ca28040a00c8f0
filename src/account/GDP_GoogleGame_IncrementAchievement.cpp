/*
 * Takes an id and a 32-bit increment from the arguments and sends them without a listener, so no
 * answer comes back to this command.
 */
#include "account/GDP_GoogleGame_IncrementAchievement.h"

#include "account/DPAccount.h"

namespace {
constexpr const char* kName = "GDP_GoogleGame_IncrementAchievement";
}

void GDP_GoogleGame_IncrementAchievement::OnBegin(const std::any& arg1, const std::any& arg2) {
  GDPClassType::OnBegin(arg1, arg2);
  std::string id;
  int32_t increment = 0;
  if (!ArgRequiredText(kName, 1, arg1, id) || !ArgInt(kName, 2, arg2, increment)) return;
  if (m_Account) m_Account->incrementAchievement(id, increment);
}
