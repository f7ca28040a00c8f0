#pragma once
// Object templates: data files that describe a tree of game objects with their
// components and field values, and make instances of it. A scene template holds
// several root objects and is what a scene is built from.
//
// The format (JSON) is documented in docs/object-templates.md. In short:
//
//   {"version": 1,
//    "root": {"name": "Popup", "id": 1, "active": true,
//             "components": [{"type": "Panel", "id": 2, "enabled": false,
//                             "fields": {"depth": 3, "close": {"$ref": 5}}}],
//             "children": [ ...nodes... ]}}
//
// A template names only component types registered in the ComponentRegistry,
// and only their registered fields; loading checks every name, every id and the
// shape of every value, so a template that loads makes instances without
// surprises. Values that depend on the live objects (references) are resolved
// at instantiation; a value that still does not fit is reported with a console
// warning naming the template, object, component and field, and left at its
// default.
//
// Instantiation builds the whole tree inside a ConstructionScope: every field is
// set before any Awake/OnEnable runs. The template itself holds no engine
// objects, except its preview (see Preview()).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/GameObject.h"

namespace engine {

class ObjectTemplate : public Asset {
 public:
  static constexpr AssetKind kKind = AssetKind::ObjectTemplate;
  AssetKind kind() const override { return kKind; }

  // Parses and checks template text; null with the reason in `error`.
  static std::shared_ptr<ObjectTemplate> Parse(std::string_view text, std::string name, std::string* error);

  ~ObjectTemplate() override;

  // True for a scene template (several roots, "roots" in the file).
  bool isScene() const;
  // Name of the (first) root object.
  const std::string& rootName() const;
  // Type names of the root object's components, in order.
  std::vector<std::string> rootComponentTypes() const;

  // Makes an instance of a template (not of a scene) under `parent` (at the root
  // of the active scene when none), with the template's local placement. Null
  // (with a console warning) when the template was unloaded, is a scene, or no
  // engine runs.
  GameObject* Instantiate(Transform* parent = nullptr) const;
  // Makes every root object (of a scene or a template) under `parent`.
  std::vector<GameObject*> InstantiateRoots(Transform* parent = nullptr) const;

  // The template's own inactive instance, outside every scene, made on first use
  // and kept while the template lives: what a caller reads to look at the
  // template's components without making an instance. Never activate it.
  GameObject* Preview() const;

  // Loader of the assets that templates name ({"$asset": path}). The default
  // loads built-in resources; the game installs one that also reads bundles.
  using AssetLoader = std::function<std::shared_ptr<Asset>(const std::string& path, AssetKind kind)>;
  static void SetAssetLoader(AssetLoader loader);
  static std::shared_ptr<Asset> LoadReferencedAsset(const std::string& path, AssetKind kind);

  struct Data;

 private:
  ObjectTemplate();
  std::unique_ptr<Data> m_data;
  mutable Ref<GameObject> m_preview;
};

}  // namespace engine
