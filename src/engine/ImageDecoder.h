#pragma once
// Picture files (PNG, JPEG) decoded into pixels, for textures made at run time
// from downloaded bytes. The format is told by the file's signature, not by a
// name. Pictures larger than the limits are refused before their pixels are
// allocated, so a small file cannot claim gigabytes.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"

namespace engine {

struct ImageLimits {
  int maxWidth = 8192;
  int maxHeight = 8192;
  uint64_t maxPixels = 16ull * 1024 * 1024;
};

// RGBA, 8 bits per channel, rows from the top.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// A texture whose pixels can be read back (what a download produces).
class ReadableTexture : public Texture {
 public:
  std::vector<uint8_t> pixels;  // RGBA rows from the top, width x height
};

// False with the reason for anything but a whole PNG or JPEG within the limits.
bool DecodeImage(std::string_view bytes, DecodedImage& out, std::string* error, const ImageLimits& limits = {});
// A readable texture of the picture's own size; the file's bytes stay in
// `bytes`. Null with the reason.
std::shared_ptr<ReadableTexture> DecodeTexture(std::string bytes, std::string name, std::string* error,
                                               const ImageLimits& limits = {});

}  // namespace engine
