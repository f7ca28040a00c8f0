#pragma once
// Assets: data loaded from the built-in resources or from asset bundles.
//
// Every asset has a name (its file name without folder and extension) and a
// kind. Assets are shared (`std::shared_ptr`); the loader that made one may mark
// it unloaded (a bundle unloaded together with its objects), after which users
// must treat it as gone (`IsUnloaded()`); object templates then refuse to make
// instances.
//
// Kinds and the file extensions that carry them:
//   ObjectTemplate  .prefab      (see ObjectTemplate.h and docs/object-templates.md)
//   Texture         .png .jpg .tga
//   AudioClip       .wav .ogg .mp3
//   Manifest        .manifest    (a bundle set's manifest, see AssetBundle.h)
//   Text            anything else (.bytes, .txt, .json, .xml, no extension)

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/EngineEnum.h"
#include "engine/Routine.h"

namespace engine {

#define ENGINE_ASSET_KIND_VALUES(X) \
  X(Text, 0)                        \
  X(ObjectTemplate, 1)              \
  X(Texture, 2)                     \
  X(AudioClip, 3)                   \
  X(Manifest, 4)                    \
  X(Scene, 5)                       \
  X(Any, 255)
ENGINE_ENUM(AssetKind, uint8_t, ENGINE_ASSET_KIND_VALUES)

// The enumerator's name; "?" for a value the list does not name.
const char* ToString(AssetKind kind);
// The kind a file of this extension (".png", case-insensitive) carries.
AssetKind KindOfExtension(std::string_view extension);
// The extension of a file name or path (".png"), or empty text.
std::string_view ExtensionOf(std::string_view path);

class Asset {
 public:
  virtual ~Asset() = default;
  virtual AssetKind kind() const = 0;
  bool IsUnloaded() const { return m_unloaded; }
  void MarkUnloaded() { m_unloaded = true; }

  std::string name;

 private:
  bool m_unloaded = false;
};

// Raw bytes with a name, as shipped (text or binary alike).
class TextAsset : public Asset {
 public:
  static constexpr AssetKind kKind = AssetKind::Text;
  AssetKind kind() const override { return kKind; }
  const std::string& text() const { return bytes; }
  std::string bytes;
};

// An image. Headless: the encoded bytes are kept; the size is read from a PNG
// header when there is one (0 otherwise).
class Texture : public Asset {
 public:
  static constexpr AssetKind kKind = AssetKind::Texture;
  AssetKind kind() const override { return kKind; }
  std::string bytes;
  int width = 0;
  int height = 0;
};

// A sound. Headless: the encoded bytes are kept; the length, sample rate and
// channels are read from a WAVE file's header (0 for other formats, or set).
class AudioClip : public Asset {
 public:
  static constexpr AssetKind kKind = AssetKind::AudioClip;
  AssetKind kind() const override { return kKind; }
  std::string bytes;
  float length = 0;  // seconds
  int frequency = 0;
  int channels = 0;
  int samples = 0;
};

// Builds the asset of `kind` from a file's bytes; null with the reason in `error`.
// `name` becomes the asset's name.
std::shared_ptr<Asset> DecodeAsset(AssetKind kind, std::string name, std::string bytes, std::string* error);

// A load finished in a later frame: done from the next frame step on.
class AssetRequest : public Waitable {
 public:
  bool IsDone() const override { return m_done; }
  float progress() const { return m_done ? 1.0f : 0.0f; }
  // The loaded asset, null while running or when the load failed.
  const std::shared_ptr<Asset>& asset() const { return m_asset; }
  template <class T>
  std::shared_ptr<T> Get() const {
    return std::dynamic_pointer_cast<T>(m_asset);
  }
  // Completes the request (the loaders call it on the main thread).
  void Finish(std::shared_ptr<Asset> asset) {
    m_asset = std::move(asset);
    m_done = true;
  }

 private:
  bool m_done = false;
  std::shared_ptr<Asset> m_asset;
};

}  // namespace engine
