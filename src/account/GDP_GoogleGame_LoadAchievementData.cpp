/*
 * Reads the reload flag from the first argument, starts the load and logs the answer that carries
 * the matching tag.
 */
#include "account/GDP_GoogleGame_LoadAchievementData.h"

#include "account/DPAccount.h"
#include "account/DPResult.h"

namespace {
constexpr const char* kName = "GDP_GoogleGame_LoadAchievementData";
}

void GDP_GoogleGame_LoadAchievementData::OnBegin(const std::any& arg1, const std::any& arg2) {
  GDPClassType::OnBegin(arg1, arg2);
  bool forceReload = false;
  // When ArgBool refuses the argument, the SDK is not called with the default false in its place.
  if (!ArgBool(kName, 1, arg1, forceReload)) return;
  if (m_Account) m_Account->loadAchievementData(forceReload, Listener<IDPListener>());
}

void GDP_GoogleGame_LoadAchievementData::OnResult(const DPResult& result) {
  if (result.requestTag == DPRequestTypeTag::LoadAchievementData) LogOutcome(kName, "loaded", result);
}
