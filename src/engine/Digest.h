#pragma once
// Message digests computed here, without a crypto library: SHA-256 (content
// hashes of bundles) and MD5 (the play log's check values). Both are fed in
// pieces and give the standard digests of the bytes fed.
//
// The crypto library stays for TLS; its digests set up its whole algorithm
// provider on first use, about 2 MB of its code and tables resident for the
// rest of the run, for what these few hundred lines do.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

class Sha256 {
 public:
  using Digest = std::array<uint8_t, 32>;
  Sha256();
  void Update(const void* data, size_t size);
  void Update(std::string_view bytes) { Update(bytes.data(), bytes.size()); }
  // The digest of everything fed; the object is spent after it.
  Digest Final();
  static Digest Of(std::string_view bytes);

 private:
  std::array<uint32_t, 8> m_state;
  uint64_t m_length = 0;  // bytes fed
  uint8_t m_block[64];
  size_t m_fill = 0;  // bytes of m_block in use
};

class Md5 {
 public:
  using Digest = std::array<uint8_t, 16>;
  Md5();
  void Update(const void* data, size_t size);
  void Update(std::string_view bytes) { Update(bytes.data(), bytes.size()); }
  Digest Final();
  static Digest Of(std::string_view bytes);

 private:
  std::array<uint32_t, 4> m_state;
  uint64_t m_length = 0;
  uint8_t m_block[64];
  size_t m_fill = 0;
};

}  // namespace engine
