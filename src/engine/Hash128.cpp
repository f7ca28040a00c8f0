#include "engine/Hash128.h"

#include <openssl/evp.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace engine {

Hash128 Hash128::Compute(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &len, EVP_sha256(), nullptr);
  Hash128 h;
  for (size_t i = 0; i < h.m_bytes.size(); ++i) h.m_bytes[i] = digest[i];
  return h;
}

std::optional<Hash128> Hash128::ComputeFile(int fd, uint64_t* size) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) return std::nullopt;
  char piece[64 * 1024];
  uint64_t at = 0;
  for (;;) {
    const ssize_t n = ::pread(fd, piece, sizeof piece, static_cast<off_t>(at));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    if (EVP_DigestUpdate(ctx.get(), piece, static_cast<size_t>(n)) != 1) return std::nullopt;
    at += static_cast<uint64_t>(n);
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_DigestFinal_ex(ctx.get(), digest, &len) != 1) return std::nullopt;
  Hash128 h;
  for (size_t i = 0; i < h.m_bytes.size(); ++i) h.m_bytes[i] = digest[i];
  if (size) *size = at;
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
