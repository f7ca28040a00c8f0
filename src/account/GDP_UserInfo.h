#pragma once
// The account's user information, the last SDK step of the sign-in chain: its
// serial number ("dpsn") starts the game's web login, and its account code
// becomes the user id of the analytics and ad-tracking services and the crash
// reporter's user name. The first success on a device also records the
// registration funnel step ("Punnel_DPSNComplete"). An auth crash logs the
// account out and ends in an alert that quits; another failure, or an answer
// without a serial, shows a message and gives the login panel its touch back.

#include <string>

#include "account/GDPClassType.h"

class GDP_UserInfo : public GDPClassType, public IDPListener {
 public:
  static constexpr const char* kFunnelPref = "Punnel_DPSNComplete";
  // The analytics cohort variable that carries the push agreement.
  static constexpr int32_t kPushCohortVariable = 5;

  std::string msg;

  void OnBegin(const std::any& arg1, const std::any& arg2) override;
  void OnResult(const DPResult& result) override;

 private:
  void OnUserInfo(const DPResult& result);
  void OnOwnLogout(const DPResult& result);
};
