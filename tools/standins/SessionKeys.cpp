/*
 * Makes and checks the keys that tie a login to the game server. AnswerLogin reads the id from the
 * request body and calls Issue, which draws a nonce and signs it with Mac; Accepts takes the nonce
 * back out of the key and signs it again for the id named. No key is stored, so both sides must
 * hold the same secret.
 */
#include "SessionKeys.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <boost/json.hpp>

#include <random>

namespace standins {

namespace {

std::string Hex(const unsigned char* p, size_t n) {
  static const char* kDigits = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    out += kDigits[p[i] >> 4];
    out += kDigits[p[i] & 15];
  }
  return out;
}

// From the system's random source.
std::string RandomHex(size_t bytes) {
  std::random_device random;
  std::string raw(bytes, '\0');
  for (char& c : raw) c = static_cast<char>(random() & 0xff);
  return Hex(reinterpret_cast<const unsigned char*>(raw.data()), bytes);
}

}  // namespace

std::string SessionKeys::NewSecret() { return RandomHex(16); }

std::string SessionKeys::Mac(const std::string& loginId, const std::string& nonce) const {
  // The line break keeps id and nonce apart: without it "ab" with "c" and "a" with "bc" would sign
  // the same text.
  const std::string message = loginId + "\n" + nonce;
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!HMAC(EVP_sha256(), m_secret.data(), static_cast<int>(m_secret.size()),
            reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac, &length))
    return {};
  return Hex(mac, length);
}

std::string SessionKeys::Issue(const std::string& loginId) const {
  const std::string nonce = RandomHex(8);
  return nonce + "." + Mac(loginId, nonce);
}

bool SessionKeys::Accepts(const std::string& loginId, const std::string& key) const {
  const size_t dot = key.find('.');
  if (m_secret.empty() || dot == std::string::npos) return false;
  const std::string expected = Mac(loginId, key.substr(0, dot));
  const std::string given = key.substr(dot + 1);
  // An empty `expected` means the HMAC failed, and must not match a key that ends at its dot. The
  // sizes are compared first because CRYPTO_memcmp reads expected.size() bytes of both.
  return !expected.empty() && given.size() == expected.size() &&
         CRYPTO_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

testsupport::WebLoginServer::Step AnswerLogin(const SessionKeys& keys, testsupport::WebLoginServer::AuthResult result,
                                              const std::string& body, const TutorialLogOf& tutorialLog) {
  boost::system::error_code ec;
  const boost::json::value request = boost::json::parse(body, ec);
  // Cleared first, so that a body without a usable id is still answered with 200 but carries no
  // key the caller left in `result`.
  result.SessionKey.clear();
  if (!ec && request.is_object())
    if (const auto* id = request.as_object().if_contains("Id"); id && id->is_string() && !id->get_string().empty()) {
      result.SessionKey = keys.Issue(std::string(id->get_string()));
      if (tutorialLog) result.TutorialLog = tutorialLog(std::string(id->get_string()));
    }
  return testsupport::WebLoginServer::Reply(200, testsupport::WebLoginServer::AuthResultJson(result));
}

}  // namespace standins
