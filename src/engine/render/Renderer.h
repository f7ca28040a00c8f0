#pragma once
// Renderers: what a device would be told to draw for an object. Headless: a
// renderer keeps its materials, lightmap and shadow settings and answers its
// world bounds.
//
// Materials: `sharedMaterials()` are the ones set (possibly shared with other
// renderers); the first call to `materials()` or `material()` gives this
// renderer its own copies ("<name> (Instance)") in place of the shared ones,
// once, as engines do, after which both read the copies. The copies live as
// long as someone holds them.

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineEnum.h"
#include "engine/Math.h"
#include "engine/render/LightmapSettings.h"

namespace engine {

class Material;

#define ENGINE_SHADOW_CASTING_MODE_VALUES(X) \
  X(Off, 0)                                  \
  X(On, 1)                                   \
  X(TwoSided, 2)                             \
  X(ShadowsOnly, 3)
ENGINE_ENUM(ShadowCastingMode, int, ENGINE_SHADOW_CASTING_MODE_VALUES)

class Renderer : public Behaviour {
 public:
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_materials; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  std::shared_ptr<Material> sharedMaterial() const { return m_materials.empty() ? nullptr : m_materials.front(); }
  void SetSharedMaterial(std::shared_ptr<Material> material);

  const std::vector<std::shared_ptr<Material>>& materials();
  std::shared_ptr<Material> material();
  // Sets this renderer's own materials (kept as they are, not copied again).
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
  void SetMaterial(std::shared_ptr<Material> material);

  int lightmapIndex = LightmapSettings::kNoLightmap;
  Vector4 lightmapScaleOffset{1, 1, 0, 0};  // scale x, y, offset x, y of the lightmap coordinates
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;
  BOOST_DESCRIBE_CLASS(Renderer, (), (lightmapIndex, lightmapScaleOffset, shadowCastingMode, receiveShadows), (), ())

  // The box around what is drawn, in world space.
  Bounds bounds() const;

 protected:
  // What is drawn, in the object's space (a point at its origin by default).
  virtual Bounds localBounds() const { return {}; }
  // The transform the local bounds are in.
  virtual const Transform* boundsSpace() const { return transform(); }

 private:
  std::vector<std::shared_ptr<Material>> m_materials;
  std::vector<bool> m_own;  // per slot: this renderer's copy
};

}  // namespace engine
