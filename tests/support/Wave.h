#pragma once
// A silent RIFF/WAVE file (16-bit mono at 1000 samples a second) of the given
// length, for sound templates of tests.

#include <string>

namespace testsupport {
std::string WaveBytes(float seconds);
}  // namespace testsupport
