/*
 * Turns the raw bytes of a file into a typed asset. ExtensionOf and KindOfExtension tell which
 * kind a path carries, and DecodeAsset builds the object for a kind. Images and sounds are not
 * decoded: only their headers are read for size or length, and an unrecognised header still yields
 * an asset with those fields at 0. Templates, scenes and manifests are handed to their own
 * parsers, which can fail with a reason.
 */
#include "engine/Asset.h"

#include "engine/AsciiText.h"

#include <algorithm>
#include <cctype>

#include "engine/AssetBundle.h"
#include "engine/EnumText.h"
#include "engine/ObjectTemplate.h"

namespace engine {

const char* ToString(AssetKind kind) { return EnumText(kind, "?"); }

// A dot inside a folder name does not count: in "v1.2/readme" the dot at 2 lies before the slash
// at 4, so the result is empty. The result includes the dot and is a view into `path`, so it must
// not outlive that text.
std::string_view ExtensionOf(std::string_view path) {
  size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return path.substr(dot);
}

AssetKind KindOfExtension(std::string_view extension) {
  std::string e = ascii::ToLower(extension);
  if (e == ".prefab") return AssetKind::ObjectTemplate;
  if (e == ".png" || e == ".jpg" || e == ".tga") return AssetKind::Texture;
  if (e == ".wav" || e == ".ogg" || e == ".mp3") return AssetKind::AudioClip;
  if (e == ".manifest") return AssetKind::Manifest;
  if (e == ".scene") return AssetKind::Scene;
  return AssetKind::Text;
}

namespace {
// Each byte goes through unsigned char first, since a negative char would spread its sign over the
// higher bytes. The caller makes sure that four bytes exist at `at`.
uint32_t LittleEndian32(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8) |
         (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16) |
         (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24);
}
uint16_t LittleEndian16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}

// The length and format of a RIFF/WAVE file from its "fmt " and "data" chunks;
// anything else (another format, a broken file) leaves them at 0.
void ReadWaveFormat(const std::string& b, AudioClip& clip) {
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return;
  uint32_t byteRate = 0, dataSize = 0;
  uint16_t channels = 0, blockAlign = 0;
  uint32_t sampleRate = 0;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const uint32_t size = LittleEndian32(b, at + 4);
    const size_t body = at + 8;
    // The loop condition keeps `body` within the file, so this subtraction cannot wrap.
    const size_t available = b.size() - body;
    if (b.compare(at, 4, "fmt ") == 0 && size >= 16 && available >= 16) {
      channels = LittleEndian16(b, body + 2);
      sampleRate = LittleEndian32(b, body + 4);
      byteRate = LittleEndian32(b, body + 8);
      blockAlign = LittleEndian16(b, body + 12);
    } else if (b.compare(at, 4, "data") == 0) {
      dataSize = static_cast<uint32_t>(std::min<size_t>(size, available));  // a cut file plays what it has
      break;
    }
    // A chunk that claims more than the file holds ends the walk, because no next chunk can be
    // located.
    if (size > available) break;
    at = body + size + (size & 1u);  // chunks are padded to even sizes
  }
  // The walk stops at "data", so a format chunk must come before it to count. These tests also
  // keep the divisions below from dividing by zero.
  if (byteRate == 0 || blockAlign == 0 || channels == 0) return;
  clip.channels = channels;
  clip.frequency = static_cast<int>(sampleRate);
  // A sample here covers all channels. For 16-bit stereo at 44100 Hz, blockAlign is 4 and byteRate
  // 176400, so 352800 data bytes give 88200 samples and 2 seconds.
  clip.samples = static_cast<int>(dataSize / blockAlign);
  clip.length = static_cast<float>(static_cast<double>(dataSize) / byteRate);
}

uint32_t BigEndian32(const std::string& b, size_t at) {
  return (static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
         (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
         (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
}
}  // namespace

std::shared_ptr<Asset> DecodeAsset(AssetKind kind, std::string name, std::string bytes, std::string* error) {
  switch (kind) {
    case AssetKind::Text: {
      auto a = std::make_shared<TextAsset>();
      a->name = std::move(name);
      a->bytes = std::move(bytes);
      return a;
    }
    case AssetKind::Texture: {
      auto a = std::make_shared<Texture>();
      a->name = std::move(name);
      static const char kPng[] = "\x89PNG\r\n\x1a\n";
      // The 24 bytes are the 8-byte signature, the chunk's length and type, then width and height,
      // 4 bytes each.
      if (bytes.size() >= 24 && bytes.compare(0, 8, kPng, 8) == 0 && bytes.compare(12, 4, "IHDR") == 0) {
        uint32_t w = BigEndian32(bytes, 16), h = BigEndian32(bytes, 20);
        // Sizes above 65536 are not believed; if either is larger, both stay 0.
        if (w <= 1u << 16 && h <= 1u << 16) {
          a->width = static_cast<int>(w);
          a->height = static_cast<int>(h);
        }
      }
      a->bytes = std::move(bytes);
      return a;
    }
    case AssetKind::AudioClip: {
      auto a = std::make_shared<AudioClip>();
      a->name = std::move(name);
      // The header must be read before the next line moves the bytes away.
      ReadWaveFormat(bytes, *a);
      a->bytes = std::move(bytes);
      return a;
    }
    case AssetKind::ObjectTemplate:
    case AssetKind::Scene: {
      auto t = ObjectTemplate::Parse(bytes, std::move(name), error);
      // Both kinds share one parser, so the content has to agree with the kind asked for. When
      // parsing fails, `t` is null and the parser's own error stands.
      if (t && (kind == AssetKind::Scene) != t->isScene()) {
        if (error) *error = kind == AssetKind::Scene ? "a scene file holds no \"roots\"" : "an object template holds \"roots\"";
        return nullptr;
      }
      return t;
    }
    case AssetKind::Manifest:
      return AssetBundleManifest::Parse(bytes, std::move(name), error);
    case AssetKind::Any:
      break;
  }
  if (error) *error = std::string("cannot decode an asset of kind ") + ToString(kind);
  return nullptr;
}

}  // namespace engine
