#pragma once
// Session keys of the stand-in web login and game server. The web login issues
// a key for the login id it signs in; the game server's LOGIN_AUTH accepts
// only a key issued for the id it names. A key is a random nonce and an
// HMAC-SHA256 of the id and the nonce under a secret the two servers share:
// one `SessionKeys` in one process, or, between the stand-in programs, the
// secret in the environment variable STANDIN_SESSION_SECRET (never on a
// command line, never printed).
//
//   standins::SessionKeys keys(standins::SessionKeys::NewSecret());
//   web.SetDefault([&](const Web::Received& r) { return standins::AnswerLogin(keys, result, r.body); });

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/WebLoginServer.h"

namespace standins {

class SessionKeys {
 public:
  static constexpr const char* kSecretVariable = "STANDIN_SESSION_SECRET";

  // An empty secret accepts no key.
  explicit SessionKeys(std::string secret) : m_secret(std::move(secret)) {}
  // 32 random hexadecimal digits.
  static std::string NewSecret();

  std::string Issue(const std::string& loginId) const;
  bool Accepts(const std::string& loginId, const std::string& key) const;

 private:
  std::string Mac(const std::string& loginId, const std::string& nonce) const;
  std::string m_secret;
};

// The web login's answer to a login request: `result` with a session key
// issued for the request's login id (the "Id" of its JSON body; no key when
// the body names none). With `tutorialLog`, the answer's TutorialLog is the one
// it gives for the login id (the game server's record of the account).
using TutorialLogOf = std::function<std::vector<int32_t>(const std::string& loginId)>;
testsupport::WebLoginServer::Step AnswerLogin(const SessionKeys& keys, testsupport::WebLoginServer::AuthResult result,
                                              const std::string& body, const TutorialLogOf& tutorialLog = {});

}  // namespace standins
