/*
 * Takes an id and a 64-bit score from the arguments and submits them without a listener, so no
 * outcome is reported here.
 */
#include "account/GDP_GoogleGame_SubmitScore.h"

#include "account/DPAccount.h"

namespace {
constexpr const char* kName = "GDP_GoogleGame_SubmitScore";
}

void GDP_GoogleGame_SubmitScore::OnBegin(const std::any& arg1, const std::any& arg2) {
  GDPClassType::OnBegin(arg1, arg2);
  std::string id;
  int64_t score = 0;
  if (!ArgRequiredText(kName, 1, arg1, id) || !ArgLong(kName, 2, arg2, score)) return;
  if (m_Account) m_Account->submitScore(id, score);
}
