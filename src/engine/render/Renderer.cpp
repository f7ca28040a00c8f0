/*
 * Keeps a renderer's materials beside a parallel list of ownership flags, which tells materials()
 * what still needs copying. Both lists must have the same length, so each setter changes them
 * together.
 */
#include "engine/render/Renderer.h"

#include "engine/GameObject.h"
#include "engine/render/Material.h"

namespace engine {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  m_materials = std::move(materials);
  m_own.assign(m_materials.size(), false);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  // An empty list gains its first slot; otherwise only slot 0 changes and the others stay.
  if (m_materials.empty()) {
    m_materials.push_back(std::move(material));
    m_own.push_back(false);
    return;
  }
  m_materials.front() = std::move(material);
  m_own.front() = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  for (size_t i = 0; i < m_materials.size(); ++i) {
    // Owned slots are skipped, so a second call copies nothing; null slots stay null and unowned.
    if (m_own[i] || !m_materials[i]) continue;
    auto copy = std::make_shared<Material>(*m_materials[i]);
    copy->name = m_materials[i]->name + " (Instance)";
    m_materials[i] = std::move(copy);
    m_own[i] = true;
  }
  return m_materials;
}

std::shared_ptr<Material> Renderer::material() {
  const auto& all = materials();
  return all.empty() ? nullptr : all.front();
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
  m_materials = std::move(materials);
  m_own.assign(m_materials.size(), true);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  SetSharedMaterial(std::move(material));
  // This must follow the call above, which ensures slot 0 exists but marks it as shared.
  m_own.front() = true;
}

Bounds Renderer::bounds() const {
  const Transform* space = boundsSpace();
  Bounds local = localBounds();
  return space ? local.Transformed(space->localToWorldMatrix()) : local;
}

}  // namespace engine
