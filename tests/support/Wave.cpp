/*
 * Builds the header field by field, low byte first, and appends zero samples.
 */
#include "support/Wave.h"

#include <cmath>
#include <cstdint>

namespace testsupport {

std::string WaveBytes(float seconds) {
  const auto samples = static_cast<uint32_t>(std::lround(seconds * 1000.0f));
  auto u32 = [](std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto u16 = [](std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v));
    s.push_back(static_cast<char>(v >> 8));
  };
  std::string w = "RIFF";
  // The size leaves out the first 8 bytes: 0.5 s is 500 samples, 1000 data bytes, 1036 here and
  // 1044 in all.
  u32(w, 36 + samples * 2);
  w += "WAVEfmt ";
  u32(w, 16);
  u16(w, 1);
  u16(w, 1);
  u32(w, 1000);
  u32(w, 2000);
  u16(w, 2);
  u16(w, 16);
  w += "data";
  u32(w, samples * 2);
  w.append(samples * 2, '\0');
  return w;
}

}  // namespace testsupport
