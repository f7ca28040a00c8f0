#include "core/Utf16.h"

size_t Utf16Length(std::string_view utf8) {
  size_t units = 0;
  size_t i = 0;
  const size_t n = utf8.size();
  while (i < n) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    size_t len = 1;
    if (lead >= 0xF0 && lead <= 0xF4) len = 4;
    else if (lead >= 0xE0) len = 3;
    else if (lead >= 0xC2 && lead < 0xE0) len = 2;
    // The continuation bytes must be there; otherwise the lead byte stands alone.
    bool whole = i + len <= n;
    for (size_t k = 1; whole && k < len; ++k) whole = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
    if (!whole || lead >= 0xF5 || (lead >= 0x80 && lead < 0xC2)) len = 1;
    units += len == 4 ? 2 : 1;
    i += len;
  }
  return units;
}
