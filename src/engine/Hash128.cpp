#include "engine/Hash128.h"

#include <openssl/evp.h>

namespace engine {

Hash128 Hash128::Compute(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &len, EVP_sha256(), nullptr);
  Hash128 h;
  for (size_t i = 0; i < h.m_bytes.size(); ++i) h.m_bytes[i] = digest[i];
  return h;
}

Hash128 Hash128::Parse(std::string_view text) {
  Hash128 h;
  if (text.size() != 32) return h;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (size_t i = 0; i < 16; ++i) {
    int hi = nibble(text[2 * i]), lo = nibble(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return Hash128();
    h.m_bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return h;
}

bool Hash128::isValid() const {
  for (uint8_t b : m_bytes)
    if (b) return true;
  return false;
}

std::string Hash128::ToString() const {
  static const char* kDigits = "0123456789abcdef";
  std::string out(32, '0');
  for (size_t i = 0; i < 16; ++i) {
    out[2 * i] = kDigits[m_bytes[i] >> 4];
    out[2 * i + 1] = kDigits[m_bytes[i] & 15];
  }
  return out;
}

}  // namespace engine
