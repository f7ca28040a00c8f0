#pragma once
// Framed bytes in memory, handed to the client's frame reader as a socket
// would hand them: never more than asked, 0 once everything is read.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace testsupport {

struct MemoryByteSource {
  const std::vector<uint8_t>* data;
  size_t pos = 0;
  int operator()(uint8_t* dst, int count) {
    size_t n = std::min(static_cast<size_t>(count), data->size() - pos);
    if (n == 0) return 0;
    std::memcpy(dst, data->data() + pos, n);
    pos += n;
    return static_cast<int>(n);
  }
};

}  // namespace testsupport
