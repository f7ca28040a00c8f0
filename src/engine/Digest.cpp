/*
 * Computes SHA-256 and MD5 digests of data that may arrive in pieces. Both classes share one
 * buffering scheme: Feed compresses whole 64-byte blocks and keeps the remainder, and Pad closes
 * the message. A block function for each algorithm mixes one block into the running state. Updates
 * come first, in message order, then one Final, which writes the state words out as bytes.
 */
#include "engine/Digest.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {

namespace {

// Bytes are widened to unsigned before shifting, since a byte of 0x80 or more shifted by 24 would
// not fit a signed int. Building the word this way does not depend on the host's byte order: 01 02
// 03 04 gives 0x01020304, and 0x04030201 in LoadLittle.
uint32_t LoadBig(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

uint32_t LoadLittle(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

constexpr uint32_t kSha256Rounds[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

void Sha256Block(std::array<uint32_t, 8>& state, const uint8_t* block) {
  uint32_t w[64];
  for (int i = 0; i < 16; ++i) w[i] = LoadBig(block + 4 * i);
  // Stretches the 16 message words to one per round. Each new word needs those 2, 7, 15 and 16
  // places back, so they must be filled in rising order. The sums rely on unsigned wrap-around.
  for (int i = 16; i < 64; ++i) {
    const uint32_t s0 = std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const uint32_t s1 = std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
  for (int i = 0; i < 64; ++i) {
    const uint32_t s1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
    // Takes the bit of f where e has a one, and the bit of g where it has a zero.
    const uint32_t choice = (e & f) ^ (~e & g);
    const uint32_t t1 = h + s1 + choice + kSha256Rounds[i] + w[i];
    const uint32_t s0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
    // A bit is set when at least two of a, b and c have it.
    const uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
    const uint32_t t2 = s0 + majority;
    // The registers move from h down so that each is copied before it is overwritten; t1 and t2
    // were computed from the old values beforehand.
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  // Adding to the incoming state, not replacing it, chains this block to those before it.
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
  state[4] += e;
  state[5] += f;
  state[6] += g;
  state[7] += h;
}

// Per round: the added sine constant and the left rotation.
constexpr uint32_t kMd5Sines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
constexpr int kMd5Shifts[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

void Md5Block(std::array<uint32_t, 4>& state, const uint8_t* block) {
  uint32_t m[16];
  for (int i = 0; i < 16; ++i) m[i] = LoadLittle(block + 4 * i);
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  for (int i = 0; i < 64; ++i) {
    uint32_t f;
    int g;
    if (i < 16) {
      f = (b & c) | (~b & d);
      g = i;
    } else if (i < 32) {
      f = (d & b) | (~d & c);
      // Within each group of 16 rounds, the index visits every message word once in a different
      // order; here i = 16 gives 81 % 16 = 1 and i = 17 gives 6.
      g = (5 * i + 1) % 16;
    } else if (i < 48) {
      f = b ^ c ^ d;
      g = (3 * i + 5) % 16;
    } else {
      f = c ^ (b | ~d);
      g = (7 * i) % 16;
    }
    // Computed before the registers move, as it needs the old a; b then adds it to its own old
    // value, which c has already taken.
    const uint32_t rotated = std::rotl(a + f + kMd5Sines[i] + m[g], kMd5Shifts[i]);
    a = d;
    d = c;
    c = b;
    b += rotated;
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
}

// Feeds whole blocks to `compress`, keeping a partial one in `block`.
template <class State, class Compress>
void Feed(State& state, uint8_t* block, size_t& fill, uint64_t& length, const void* data, size_t size,
          Compress compress) {
  const auto* p = static_cast<const uint8_t*>(data);
  // Counts the full input before size is reduced below, because Pad needs the total message
  // length.
  length += size;
  if (fill) {
    // Tops up a partial block first. With fill 60 and 100 new bytes, 4 complete the block, 64 are
    // compressed straight from the input and 32 are kept.
    const size_t take = std::min(size, 64 - fill);
    std::memcpy(block + fill, p, take);
    fill += take;
    p += take;
    size -= take;
    // The input is used up and the block still incomplete, so it waits for the next call.
    if (fill < 64) return;
    compress(state, block);
    fill = 0;
  }
  for (; size >= 64; p += 64, size -= 64) compress(state, p);
  // Fewer than 64 bytes are left here, which keeps fill below 64 between calls.
  std::memcpy(block, p, size);
  fill = size;
}

// The closing padding: a one bit, zeros, and the length in bits in the last
// eight bytes of a block (big-endian for SHA-256, little-endian for MD5).
template <class State, class Compress>
void Pad(State& state, uint8_t* block, size_t fill, uint64_t length, bool bigEndian, Compress compress) {
  // There is room for this byte because Feed never leaves a full block behind.
  block[fill++] = 0x80;
  // The length needs the last eight bytes. A 55-byte message reaches fill 56 and still fits; a
  // 56-byte one reaches 57, so this block is closed with zeros and the length goes into another.
  if (fill > 56) {
    std::memset(block + fill, 0, 64 - fill);
    compress(state, block);
    fill = 0;
  }
  std::memset(block + fill, 0, 56 - fill);
  const uint64_t bits = length * 8;
  // For a 3-byte message, bits is 24, stored in block[63] when big-endian and in block[56] when
  // little-endian.
  for (int i = 0; i < 8; ++i) block[56 + i] = static_cast<uint8_t>(bits >> (bigEndian ? 56 - 8 * i : 8 * i));
  compress(state, block);
}

}  // namespace

Sha256::Sha256()
    : m_state{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

void Sha256::Update(const void* data, size_t size) {
  Feed(m_state, m_block, m_fill, m_length, data, size, Sha256Block);
}

// Padding changes the state and nothing resets it, so another message needs a new object.
Sha256::Digest Sha256::Final() {
  Pad(m_state, m_block, m_fill, m_length, true, Sha256Block);
  Digest out;
  // Writes each word with its highest byte first, matching LoadBig.
  for (size_t i = 0; i < 8; ++i)
    for (size_t j = 0; j < 4; ++j) out[4 * i + j] = static_cast<uint8_t>(m_state[i] >> (24 - 8 * j));
  return out;
}

Sha256::Digest Sha256::Of(std::string_view bytes) {
  Sha256 h;
  h.Update(bytes);
  return h.Final();
}

Md5::Md5() : m_state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476} {}

void Md5::Update(const void* data, size_t size) { Feed(m_state, m_block, m_fill, m_length, data, size, Md5Block); }

Md5::Digest Md5::Final() {
  Pad(m_state, m_block, m_fill, m_length, false, Md5Block);
  Digest out;
  // Writes each word with its lowest byte first, matching LoadLittle: 0x67452301 would come out as
  // 01 23 45 67.
  for (size_t i = 0; i < 4; ++i)
    for (size_t j = 0; j < 4; ++j) out[4 * i + j] = static_cast<uint8_t>(m_state[i] >> (8 * j));
  return out;
}

Md5::Digest Md5::Of(std::string_view bytes) {
  Md5 h;
  h.Update(bytes);
  return h.Final();
}

}  // namespace engine
