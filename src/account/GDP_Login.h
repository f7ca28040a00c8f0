#pragma once
// The SDK's own sign-in screen, in the sign-in chain after an auth crash of
// the platform entry. Success goes on to UserInfo; an account being withdrawn is
// offered recovery; any other failure, or an answer of another kind, shows a
// message and gives the login panel its touch back.

#include <string>

#include "account/GDPClassType.h"

class GDP_Login : public GDPClassType, public IDPListener {
 public:
  std::string msg;

  // The request tags of the sign-in answers this command takes.
  static bool IsLoginTag(int32_t tag);

  void OnBegin(const std::any& arg1, const std::any& arg2) override;
  void OnResult(const DPResult& result) override;
};
