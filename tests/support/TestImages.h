#pragma once
// Picture files made by the tests themselves with libpng and libjpeg-turbo.

#include <cstdint>
#include <string>

namespace testsupport {

// A PNG of w x h pixels; pixel (x, y) has red x, green y, blue `blue`, opaque.
std::string MakePng(int width, int height, uint8_t blue = 0);
// A JPEG of w x h pixels of one grey level.
std::string MakeJpeg(int width, int height, uint8_t grey = 128);

}  // namespace testsupport
