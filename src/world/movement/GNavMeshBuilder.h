#pragma once
// The scene component that carries a field's navigation mesh: `m_NavData` is
// the stored mesh (a text asset holding the engine's stored form, see
// engine/nav/NavMeshData.h). When the component is created with data, the
// mesh is restored and a query with a node pool of 2048 nodes replaces the
// path finder's; data that cannot be restored is reported and leaves the
// path finder as it was. GenerateNavMesh and SaveNavMeshFromFile are for
// tools: nothing in the game calls them.

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

#include "engine/Asset.h"
#include "engine/Behaviour.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"

class GNavMeshBuilder : public engine::Behaviour {
 public:
  static constexpr int kMaxNodes = 2048;

  // The cached instance; else the first one of the loaded scenes (or null).
  static GNavMeshBuilder* Get();

  void Awake() override;
  void OnDestroy() override;

  bool GenerateNavMesh(const engine::NavMeshBuildInput& buildData, const engine::NavMeshSettings& settings);
  bool SaveNavMeshFromFile(const std::string& path) const;
  const engine::NavMeshSettings* GetSettings() const;
  std::shared_ptr<const engine::NavMeshData> GetTiledNavMesh() const { return m_Mesh; }
  const std::shared_ptr<engine::TextAsset>& GetNavData() const { return m_NavData; }

  std::shared_ptr<engine::TextAsset> m_NavData;
  BOOST_DESCRIBE_CLASS(GNavMeshBuilder, (), (m_NavData), (), ())

 private:
  bool Apply(std::shared_ptr<engine::NavMeshData> data);

  std::shared_ptr<const engine::NavMeshData> m_Mesh;
  static inline GNavMeshBuilder* _instance = nullptr;
};
