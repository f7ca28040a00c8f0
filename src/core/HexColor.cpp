#include "core/HexColor.h"

#include <cstdint>

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<engine::Color32> ParseHexColor(std::string_view text) {
  if (text.size() < 6) return std::nullopt;
  uint8_t channel[3];
  for (int i = 0; i < 3; ++i) {
    const int hi = HexDigit(text[i * 2]);
    const int lo = HexDigit(text[i * 2 + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channel[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return engine::Color32(channel[0], channel[1], channel[2], 255);
}
