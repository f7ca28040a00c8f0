/*
 * Keeps one shared instance of each SDK command in a map by type and runs them one at a time as
 * the current command. Init must run first, because OnExec ignores a type that isn't registered.
 * OnExec ends the current command, makes the new one current and starts it with the caller's two
 * arguments. The static functions at the end go straight to DPAccount and touch neither the map
 * nor the current command.
 */
#include "account/GDPCtrl.h"

#include "account/DPAccount.h"
#include "account/GDP_Banner.h"
#include "account/GDP_BasePlate.h"
#include "account/GDP_CountryFromServer.h"
#include "account/GDP_EnterHub.h"
#include "account/GDP_GoogleGame_Achievement.h"
#include "account/GDP_GoogleGame_IncrementAchievement.h"
#include "account/GDP_GoogleGame_IncrementAchievementImmediate.h"
#include "account/GDP_GoogleGame_LoadAchievementData.h"
#include "account/GDP_GoogleGame_LoadCurrentPlayerLeaderboardScore.h"
#include "account/GDP_GoogleGame_SetStepsAchievement.h"
#include "account/GDP_GoogleGame_SetStepsAchievementImmediate.h"
#include "account/GDP_GoogleGame_ShowAllLeaderBoard.h"
#include "account/GDP_GoogleGame_ShowLeaderBoard.h"
#include "account/GDP_GoogleGame_SubmitScore.h"
#include "account/GDP_GoogleGame_SubmitScoreImmediate.h"
#include "account/GDP_GoogleGame_UnlockAchievement.h"
#include "account/GDP_GoogleGame_UnlockAchievementImmediate.h"
#include "account/GDP_LinkAccount.h"
#include "account/GDP_Login.h"
#include "account/GDP_Logout.h"
#include "account/GDP_None.h"
#include "account/GDP_Notice.h"
#include "account/GDP_PushInit.h"
#include "account/GDP_PushSetting.h"
#include "account/GDP_RequestPermissions.h"
#include "account/GDP_ShowDataBackup.h"
#include "account/GDP_ShowDataRestore.h"
#include "account/GDP_ShowSettlementFund.h"
#include "account/GDP_UnregisterService.h"
#include "account/GDP_UserInfo.h"

void GDPCtrl::Init() {
  // The old commands get their OnEnd before anything is replaced.
  UnregisterClass();
  // Cleared so that the OnExec at the end finds no current command; otherwise the old one would
  // get a second OnEnd.
  m_CurrentClass.reset();
  m_PreviousClass.reset();
  using T = eDPClassType;
  // The type is the key that OnExec looks up, so each command class needs its own line here to be
  // reachable.
  AddClass<GDP_None>(T::None);
  AddClass<GDP_EnterHub>(T::EnterHub);
  AddClass<GDP_Login>(T::Login);
  AddClass<GDP_Logout>(T::Logout);
  AddClass<GDP_UserInfo>(T::UserInfo);
  AddClass<GDP_UnregisterService>(T::UnregisterService);
  AddClass<GDP_Banner>(T::Banner);
  AddClass<GDP_Notice>(T::Notice);
  AddClass<GDP_BasePlate>(T::BasePlate);
  AddClass<GDP_RequestPermissions>(T::RequestPermissions);
  AddClass<GDP_ShowSettlementFund>(T::ShowSettlementFund);
  AddClass<GDP_PushSetting>(T::PushSetting);
  AddClass<GDP_PushInit>(T::PushInit);
  AddClass<GDP_CountryFromServer>(T::GetCountryFromServer);
  AddClass<GDP_ShowDataBackup>(T::ShowDataBackup);
  AddClass<GDP_ShowDataRestore>(T::ShowDataRestore);
  AddClass<GDP_LinkAccount>(T::LinkAccount);
  AddClass<GDP_GoogleGame_Achievement>(T::GoogleGame_Achievement);
  AddClass<GDP_GoogleGame_IncrementAchievement>(T::GoogleGame_IncrementAchievement);
  AddClass<GDP_GoogleGame_IncrementAchievementImmediate>(T::GoogleGame_IncrementAchievementImmediate);
  AddClass<GDP_GoogleGame_LoadAchievementData>(T::GoogleGame_LoadAchievementData);
  AddClass<GDP_GoogleGame_SetStepsAchievement>(T::GoogleGame_SetStepsAchievement);
  AddClass<GDP_GoogleGame_SetStepsAchievementImmediate>(T::GoogleGame_SetStepsAchievementImmediate);
  AddClass<GDP_GoogleGame_ShowAllLeaderBoard>(T::GoogleGame_ShowAllLeaderBoard);
  AddClass<GDP_GoogleGame_ShowLeaderBoard>(T::GoogleGame_ShowLeaderBoard);
  AddClass<GDP_GoogleGame_SubmitScore>(T::GoogleGame_SubmitScore);
  AddClass<GDP_GoogleGame_SubmitScoreImmediate>(T::GoogleGame_SubmitScoreImmediate);
  AddClass<GDP_GoogleGame_UnlockAchievement>(T::GoogleGame_UnlockAchievement);
  AddClass<GDP_GoogleGame_UnlockAchievementImmediate>(T::GoogleGame_UnlockAchievementImmediate);
  AddClass<GDP_GoogleGame_LoadCurrentPlayerLeaderboardScore>(T::GoogleGame_LoadCurrentPlayerLeaderboardScore);
  // Has to follow the registrations, since None is looked up in the map like any other type.
  OnExec(T::None);
}

GDPClassType* GDPCtrl::GetClass(eDPClassType type) const {
  auto it = m_TypeList.find(type);
  // The map keeps the ownership. After Init the type has a new instance, so a caller should ask
  // again and not store this pointer.
  return it == m_TypeList.end() ? nullptr : it->second.get();
}

void GDPCtrl::OnExec(eDPClassType NewType, const std::any& arg1, const std::any& arg2) {
  auto it = m_TypeList.find(NewType);
  // Leaves by this return before any state changes, so an unknown type neither ends nor replaces
  // the current command.
  if (it == m_TypeList.end()) return;
  // Held here: a command's OnBegin may run Init, which replaces every instance.
  std::shared_ptr<GDPClassType> next = it->second;
  // Recorded before OnEnd, while the current members still name the old command. Going from Login
  // to Logout, the previous command becomes Login, Login gets OnEnd, Logout becomes current and
  // then gets OnBegin.
  m_PreviousClassType = m_CurrenClassType;
  m_PreviousClass = m_CurrentClass;
  if (m_CurrentClass) m_CurrentClass->OnEnd();
  // Set before OnBegin, so that a command started from within OnBegin finds this one as current
  // and records it as the previous one.
  m_CurrenClassType = NewType;
  m_CurrentClass = next;
  next->OnBegin(arg1, arg2);
}

void GDPCtrl::UnregisterClass() {
  // A copy: an OnEnd may execute a command.
  auto commands = m_TypeList;
  // Each registered command gets OnEnd, whether or not it was ever started. The map is still full
  // during the loop, so a command executed from an OnEnd can be found.
  for (auto& [type, command] : commands) command->OnEnd();
  m_TypeList.clear();
}

void GDPCtrl::SetLocale(DPLocale locale) {
  if (DPAccount* account = DPAccount::Instance()) account->setLocale(locale);
}

void GDPCtrl::SetCountry(DPCountry country) {
  if (DPAccount* account = DPAccount::Instance()) account->setCountry(country);
}

DPCountry GDPCtrl::GetCountry() {
  DPAccount* account = DPAccount::Instance();
  // Without an account object the answer is UnitedStates, which a caller can't tell from a real
  // setting.
  return account ? account->getCountry() : DPCountry::UnitedStates;
}

DPLoginType GDPCtrl::GetLoginType() {
  DPAccount* account = DPAccount::Instance();
  // The fallback is the default type, 0, and not DPLoginTypeNotLogined, -1, so this result alone
  // doesn't show that someone is signed in.
  return account ? account->GetLoginType() : DPLoginType::DPLoginTypeDefault;
}

void GDPCtrl::ShowWebView(const std::string& title, const std::string& url) {
  if (DPAccount* account = DPAccount::Instance()) account->ShowWeb(title, url);
}
