#pragma once
// A part of a character model's body that a hit can land on: its physics
// collider and the materials that flash red when it is hit (the materials
// whose names contain one of its name parts, set in the template).

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Collider;
class Material;
}  // namespace engine

class GDamageCollider : public engine::Behaviour {
 public:
  std::vector<std::string> m_MaterialName;
  engine::Ref<engine::Collider> m_Collider;
  std::vector<std::shared_ptr<engine::Material>> m_Materials;
  // The time value that clears the flash.
  float m_DisableTimeInput = -10;
  BOOST_DESCRIBE_CLASS(GDamageCollider, (), (m_MaterialName, m_Collider, m_DisableTimeInput), (), ())

  engine::Collider* GetCollider() const { return m_Collider.Get(); }
  void Reset() { ClearDamageShader(); }
  void ClearDamageShader();
  // The flash starts now (seconds since the scene was loaded), in red.
  void StartDamageShader();
  void ChangeMaterials(std::vector<std::shared_ptr<engine::Material>> materials) { m_Materials = std::move(materials); }
};
