/*
 * Makes a hash from bytes in memory or from an open file by keeping the first 16 bytes of a
 * SHA-256 digest, so equal contents hash alike by either route, and converts hashes to and from
 * text.
 */
#include "engine/Hash128.h"

#include "engine/Digest.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace engine {

Hash128 Hash128::Compute(std::string_view bytes) {
  const Sha256::Digest digest = Sha256::Of(bytes);
  Hash128 h;
  std::copy_n(digest.begin(), h.m_bytes.size(), h.m_bytes.begin());
  return h;
}

std::optional<Hash128> Hash128::ComputeFile(int fd, uint64_t* size) {
  Sha256 sha;
  char piece[64 * 1024];
  uint64_t at = 0;
  for (;;) {
    // pread takes its own offset, so the descriptor's file position is neither used nor moved; a
    // short read just advances `at`.
    const ssize_t n = ::pread(fd, piece, sizeof piece, static_cast<off_t>(at));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    sha.Update(piece, static_cast<size_t>(n));
    at += static_cast<uint64_t>(n);
  }
  const Sha256::Digest digest = sha.Final();
  Hash128 h;
  std::copy_n(digest.begin(), h.m_bytes.size(), h.m_bytes.begin());
  // Written on success only; a failed read leaves the caller's value alone.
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
    // A fresh value, because h may already hold the bytes before the bad digit.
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
