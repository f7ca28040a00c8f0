#pragma once
// The models and effects of one window picture (one GUI3dRender).
//
// Contract:
// - Models are new scene objects under the parent, named after their class,
//   at most one per object id; a model lives until RemoveAll (the render's
//   release), which frees and destroys it. A model whose creation fails is not
//   listed and goes away with the parent.
// - Effects are instances of the global template pool under the parent; they
//   live until RemoveFx or RemoveAll, which give them back to the pool.
// - Adds answer the model (or effect object) or null with a warning. The
//   pointers handed out stay valid until RemoveAll or the parent's end.
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

class GUI3dMonster;
class GUI3dNpc;
class GUI3dObject;
class GUI3dPlayer;
class GUI3dPortal;
struct GMonsterData;
struct GNpcData;
struct GPlayerData;
namespace engine {
class GameObject;
}

class GUI3dObjectList {
 public:
  void Create(engine::GameObject* parent);
  void Destroy();
  void RemoveAll();
  // No model (effects do not count).
  bool IsEmpty() const { return m_Objects.empty(); }

  GUI3dPlayer* AddPlayer(const std::shared_ptr<GPlayerData>& data);
  GUI3dNpc* AddNpc(const std::shared_ptr<GNpcData>& data);
  GUI3dMonster* AddMonster(const std::shared_ptr<GMonsterData>& data);
  GUI3dPortal* AddPortal(int32_t tableId);
  engine::GameObject* AddFx(const std::string& resPath);
  void RemoveFx(engine::GameObject* fxObj);
  // The model of the record's id, when it is a player model, takes the record.
  void UpdateAvatarData(const std::shared_ptr<GPlayerData>& data);

  GUI3dObject* Find(uint64_t objectId) const;
  size_t FxCount() const { return m_FxLists.size(); }

 private:
  template <class T>
  T* Make(const std::shared_ptr<struct GObjectData>& record, bool applyRecord, const std::string& instanceFail,
          const std::string& createFail);

  std::map<uint64_t, engine::Ref<GUI3dObject>> m_Objects;
  std::vector<engine::Ref<engine::GameObject>> m_FxLists;
  engine::Ref<engine::GameObject> m_ParentObj;
};
