#pragma once
// The owner of every 3D picture shown in a window.
//
// Contract:
// - A texture part (GUI3dUITexture) has at most one picture (GUI3dRender),
//   from its first add or GetRender until RemoveRender or ClearRenderInfo;
//   the manager never drops one on its own, also not when the part's window
//   closes: windows remove their renders when they close. Adds to a texture
//   with a picture go into that picture.
// - Every picture stands under the anchor (m_ObjectSpawnPos) at a whole
//   multiple of the anchor's world position that no other picture uses, so
//   that each camera sees only its own models; a released picture frees its
//   offset for the next.
// - Adds answer the model (valid until its picture is released) or null with
//   a warning; a failed add leaves no empty picture behind. The models get
//   copies of the caller's records (id, place of the picture; a player's job
//   and equipment), never the records themselves.
// - A component singleton from the template "Manager/GUI3dRanderMgr", kept
//   across scene loads. Main thread only.

#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/GSingletoneByComponent.h"
#include "engine/Object.h"
#include "masterdata/types/Type_Job.h"

class GUI3dMonster;
class GUI3dNpc;
class GUI3dPlayer;
class GUI3dPortal;
class GUI3dRender;
class GUI3dUITexture;
struct GMonsterData;
struct GNpcData;
struct GPlayerData;
namespace engine {
class GameObject;
}

class GUI3dRenderMgr : public GSingletoneByComponent<GUI3dRenderMgr> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default_After_1, "Manager/GUI3dRanderMgr", true)
 public:
  int32_t m_NpcOrMonster = 1;
  Type_Job m_PlayerJob = Type_Job::Warrior;
  engine::Ref<GUI3dUITexture> m_SampleTarget;
  engine::Ref<engine::GameObject> m_ObjectSpawnPos;
  BOOST_DESCRIBE_CLASS(GUI3dRenderMgr, (), (m_NpcOrMonster, m_PlayerJob, m_SampleTarget, m_ObjectSpawnPos), (), ())

  GUI3dPlayer* AddPlayer(const std::shared_ptr<GPlayerData>& playerData, GUI3dUITexture* targetTexture,
                         bool isUseAnimCamera);
  GUI3dNpc* AddNpc(const std::shared_ptr<GNpcData>& npcData, GUI3dUITexture* targetTexture, bool isUseAnimCamera);
  GUI3dMonster* AddMonster(const std::shared_ptr<GMonsterData>& monsterData, GUI3dUITexture* targetTexture,
                           bool isUseAnimCamera);
  GUI3dPortal* AddPortal(int32_t tableId, GUI3dUITexture* targetTexture, bool isUseAnimCamera);
  engine::GameObject* AddFx(const std::string& resPath, GUI3dUITexture* targetTexture);
  void RemoveFx(engine::GameObject* fxObj, GUI3dUITexture* targetTexture);
  void RemoveRender(GUI3dUITexture* targetTexture);
  void ClearRenderInfo();
  void ClearInfo() { ClearRenderInfo(); }
  // The avatar's equipment changed: every player model of that player follows.
  void UpdateAvatarData(const GPlayerData& playerData);
  // The texture's picture, made on first use; null when it cannot be made.
  GUI3dRender* GetRender(GUI3dUITexture* targetTexture);
  // The texture's picture, or null (makes none).
  GUI3dRender* FindRender(const GUI3dUITexture* targetTexture) const;
  size_t RenderCount() const { return m_RenderList.size(); }

  // The copies the models get: the source's id at the picture's place (plus
  // the source's own place with isUseGamePos), heading 0.
  static std::shared_ptr<GPlayerData> CreatePlayerData(const GPlayerData& data, const GUI3dRender& render,
                                                       bool isUseGamePos);
  static std::shared_ptr<GNpcData> CreateNpcData(const GNpcData& data, const GUI3dRender& render, bool isUseGamePos);
  static std::shared_ptr<GMonsterData> CreateMonsterData(const GMonsterData& data, const GUI3dRender& render,
                                                         bool isUseGamePos);

#ifdef CLIENT_DEVELOPER_TOOLS
  // Developer commands: release every picture, then show a sample player of
  // the job, or the NPC or monster of the table id, in the target with the
  // socket-following camera. Without arguments: the manager's own fields.
  void ShowPlayerSample();
  void ShowNpcSample();
  void ShowMonsterSample();
  void ShowPlayerSample(Type_Job job, GUI3dUITexture* target);
  void ShowNpcSample(int32_t tableId, GUI3dUITexture* target);
  void ShowMonsterSample(int32_t tableId, GUI3dUITexture* target);
#endif

  void OnDestroyInstance() override;

 private:
  struct Entry {
    const GUI3dUITexture* key = nullptr;
    engine::Ref<GUI3dUITexture> texture;
    engine::Ref<GUI3dRender> render;
  };
  static void Release(Entry& entry);
  // The add of every model kind: the texture's render (made if needed) makes
  // the model with `add`; a failure leaves no empty render behind.
  template <class M, class F>
  M* AddModel(GUI3dUITexture* targetTexture, const std::string& noTexture, F&& add);

  std::vector<Entry> m_RenderList;
};
