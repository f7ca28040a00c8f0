/*
 * Compares the engine's SHA-256 and MD5 with published digests and with OpenSSL's results for
 * random bytes. Digests are compared as lowercase hex, which Hex makes from the engine's result
 * and from OpenSSL's alike. Input is hashed both in one call through Of and in pieces through
 * Update and Final, and the two ways must agree.
 */
#include "engine/Digest.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <random>
#include <string>

namespace {

template <class Digest>
std::string Hex(const Digest& d) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string s;
  // Taking each element as uint8_t matters for the std::string that Reference passes: a negative
  // char would otherwise give a negative index. A byte 0xe3 becomes "e3", high half first.
  for (uint8_t b : d) {
    s += kHex[b >> 4];
    s += kHex[b & 15];
  }
  return s;
}

std::string Reference(const std::string& bytes, const EVP_MD* md) {
  unsigned char d[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(bytes.data(), bytes.size(), d, &len, md, nullptr);
  // The explicit length keeps zero bytes inside the digest, where a plain C string would end at
  // the first one.
  return Hex(std::string(reinterpret_cast<char*>(d), len));
}

TEST(Digest, KnownVectors) {
  struct Case {
    std::string input;
    const char* sha256;
    const char* md5;
  };
  // The million-byte input is exactly 15,625 blocks of 64 bytes, so its padding needs a block of
  // its own.
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", "900150983cd24fb0d6963f7d28e17f72"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",  // 56 bytes: the length spills a block
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1", "8215ef0796a20bcaaae116d3876c664a"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0",
       "7707d6ae4e027c70eea2a935c2296f21"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Hex(engine::Sha256::Of(c.input)), c.sha256) << c.input.size() << " bytes";
    EXPECT_EQ(Hex(engine::Md5::Of(c.input)), c.md5) << c.input.size() << " bytes";
  }
}

// Every length around the block and padding edges, fed whole and in uneven
// pieces, gives the crypto library's digests.
TEST(Digest, EveryLengthAndSplitMatchesTheCryptoLibrary) {
  // The fixed seed repeats the same bytes and splits on each run, so a failing size can be
  // reproduced.
  std::mt19937 random(7);
  for (size_t size = 0; size <= 300; ++size) {
    std::string bytes(size, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    const std::string sha = Reference(bytes, EVP_sha256()), md5 = Reference(bytes, EVP_md5());
    ASSERT_EQ(Hex(engine::Sha256::Of(bytes)), sha) << size;
    ASSERT_EQ(Hex(engine::Md5::Of(bytes)), md5) << size;
    engine::Sha256 pieceSha;
    engine::Md5 pieceMd5;
    for (size_t at = 0; at < size;) {
      // Pieces are 0 to 69 bytes long, so some are empty and some are longer than a 64-byte block.
      // An empty piece leaves the position where it was and the loop draws again; the minimum
      // stops the last piece at the end. For size 0 the loop never runs, and Final is called
      // without an Update before it.
      const size_t n = std::min<size_t>(size - at, random() % 70);
      pieceSha.Update(bytes.data() + at, n);
      pieceMd5.Update(bytes.data() + at, n);
      at += n;
    }
    ASSERT_EQ(Hex(pieceSha.Final()), sha) << size;
    ASSERT_EQ(Hex(pieceMd5.Final()), md5) << size;
  }
}

}  // namespace
