#pragma once
// 128-bit content hashes: the identity of a bundle's bytes.
//
// A hash is the first 128 bits of the SHA-256 digest of the bytes; its text form
// is 32 lower-case hexadecimal digits (parsing accepts either case). The all-zero
// value is "no hash" (`isValid()` false): what a manifest answers for a bundle it
// does not know and what parsing answers for malformed text.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Hash128 {
 public:
  Hash128() = default;

  static Hash128 Compute(std::string_view bytes);
  // The hash of an open file's whole contents, read a piece at a time (the
  // file is never held whole), with its size in `size`; nothing when it cannot
  // be read.
  static std::optional<Hash128> ComputeFile(int fd, uint64_t* size);
  // The hash of 32 hexadecimal digits, or the invalid hash.
  static Hash128 Parse(std::string_view text);

  bool isValid() const;
  std::string ToString() const;
  const std::array<uint8_t, 16>& bytes() const { return m_bytes; }

  friend bool operator==(const Hash128& a, const Hash128& b) { return a.m_bytes == b.m_bytes; }
  friend bool operator<(const Hash128& a, const Hash128& b) { return a.m_bytes < b.m_bytes; }

 private:
  std::array<uint8_t, 16> m_bytes{};
};

}  // namespace engine
