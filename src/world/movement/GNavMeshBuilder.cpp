/*
 * Turns stored or freshly built mesh data into a query and hands it to the path finder. Awake and
 * GenerateNavMesh obtain the data in different ways, then both go through Apply, which changes
 * nothing until mesh and query exist.
 */
#include "world/movement/GNavMeshBuilder.h"

#include "core/GLog.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "world/movement/GNavPathFinder.h"

GNavMeshBuilder* GNavMeshBuilder::Get() {
  if (!_instance) _instance = engine::GameObject::FindObjectOfType<GNavMeshBuilder>(true);
  return _instance;
}

void GNavMeshBuilder::Awake() {
  if (!m_NavData) return;
  std::string error;
  std::shared_ptr<engine::NavMeshData> data = engine::NavMeshData::Parse(m_NavData->bytes, &error);
  if (!data) {
    GLog::LogWarning("GNavMeshBuilder nav data {0} is broken: {1}", m_NavData->name, error);
    return;
  }
  Apply(std::move(data));
}

void GNavMeshBuilder::OnDestroy() {
  // The cache is a raw pointer, so it must not outlive its component. Another instance's entry is
  // left alone.
  if (_instance == this) _instance = nullptr;
}

bool GNavMeshBuilder::Apply(std::shared_ptr<engine::NavMeshData> data) {
  std::string error;
  std::shared_ptr<engine::NavMesh> mesh = engine::NavMesh::Load(data, &error);
  if (!mesh) {
    GLog::LogWarning("GNavMeshBuilder nav mesh cannot be restored: {0}", error);
    return false;
  }
  std::shared_ptr<engine::NavMeshQuery> query = engine::NavMeshQuery::Create(mesh, kMaxNodes);
  if (!query) return false;
  // Kept for GetSettings and GetTiledNavMesh; it is set only after the last step that can fail, so
  // a failed call keeps the previous data.
  m_Mesh = std::move(data);
  GNavPathFinder::Get()->SetNavMeshQuery(std::move(query));
  return true;
}

bool GNavMeshBuilder::GenerateNavMesh(const engine::NavMeshBuildInput& buildData,
                                      const engine::NavMeshSettings& settings) {
  std::string error;
  std::shared_ptr<engine::NavMeshData> data = engine::NavMeshBuilder::Build(buildData, settings, &error);
  if (!data) {
    GLog::LogWarning("GNavMeshBuilder GenerateNavMesh fail: {0}", error);
    return false;
  }
  // Apply gets its own shared reference, so data is still valid for Serialize below. A failure
  // here leaves m_NavData untouched.
  if (!Apply(data)) return false;
  auto asset = std::make_shared<engine::TextAsset>();
  asset->name = "NavData";
  asset->bytes = data->Serialize();
  m_NavData = std::move(asset);
  return true;
}

bool GNavMeshBuilder::SaveNavMeshFromFile(const std::string& path) const {
  if (!m_NavData) return false;
  // Writes the stored bytes, so after GenerateNavMesh the new mesh is saved, otherwise the one the
  // component was given.
  return engine::File::WriteAllBytesAtomic(path, m_NavData->bytes);
}

const engine::NavMeshSettings* GNavMeshBuilder::GetSettings() const { return m_Mesh ? &m_Mesh->settings : nullptr; }
