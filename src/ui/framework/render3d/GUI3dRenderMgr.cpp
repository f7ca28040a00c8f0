/*
 * Keeps the list that pairs each texture part with its picture, and routes every add through it.
 * An add finds or makes the picture with GetRender, copies the caller's record to the picture's
 * position and lets the picture build the model; AddModel removes a picture that a failed model
 * add left empty. Pictures enter the list only once fully created and leave it before they are
 * released, so a lookup does not meet a half-made or half-released one.
 */
#include "ui/framework/render3d/GUI3dRenderMgr.h"

#include <algorithm>

#include "core/GFormat.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/GNpcData.h"
#include "net/protocol/GPlayerData.h"
#include "startup/GPrefabTool.h"
#include "ui/framework/render3d/GUI3dMonster.h"
#include "ui/framework/render3d/GUI3dNpc.h"
#include "ui/framework/render3d/GUI3dPlayer.h"
#include "ui/framework/render3d/GUI3dPortal.h"
#include "ui/framework/render3d/GUI3dRender.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#ifdef CLIENT_DEVELOPER_TOOLS
#include "world/monsters/GMonster.h"
#include "world/npcs/GNpc.h"
#include "world/players/GPlayer.h"
#endif

namespace {
// Builds a fresh record with only the id and the place; the rest keeps the record's defaults. With
// the picture at (100, 0, 0) and the source at (5, 0, 3), the copy stands at (100, 0, 0), or at
// (105, 0, 3) with isUseGamePos.
template <class D>
std::shared_ptr<D> CopyAt(const D& source, const GUI3dRender& render, bool isUseGamePos) {
  auto copy = std::make_shared<D>();
  copy->ObjectId = source.ObjectId;
  engine::Vector3 pos = render.transform()->position();
  if (isUseGamePos) pos += engine::Vector3(source.X, source.Y, source.Z);
  copy->X = pos.x;
  copy->Y = pos.y;
  copy->Z = pos.z;
  return copy;
}
}  // namespace

std::shared_ptr<GPlayerData> GUI3dRenderMgr::CreatePlayerData(const GPlayerData& data, const GUI3dRender& render,
                                                              bool isUseGamePos) {
  auto copy = CopyAt(data, render, isUseGamePos);
  // Job and equipment are what a player model reads to choose its table row and visuals, so they
  // must be carried over by hand; a further field the model comes to need has to be added here.
  copy->AvatarArmor = data.AvatarArmor;
  copy->AvatarBooster = data.AvatarBooster;
  copy->AvatarWeapon = data.AvatarWeapon;
  copy->Job = data.Job;
  return copy;
}

std::shared_ptr<GNpcData> GUI3dRenderMgr::CreateNpcData(const GNpcData& data, const GUI3dRender& render,
                                                        bool isUseGamePos) {
  return CopyAt(data, render, isUseGamePos);
}

std::shared_ptr<GMonsterData> GUI3dRenderMgr::CreateMonsterData(const GMonsterData& data, const GUI3dRender& render,
                                                                bool isUseGamePos) {
  return CopyAt(data, render, isUseGamePos);
}

GUI3dRender* GUI3dRenderMgr::FindRender(const GUI3dUITexture* targetTexture) const {
  // Both tests are needed: the live reference keeps an entry from matching on its address alone,
  // and the key, which is never null, keeps a null argument from matching an entry whose texture
  // is gone.
  for (const Entry& e : m_RenderList)
    if (e.key == targetTexture && e.texture.Get() == targetTexture) return e.render.Get();
  return nullptr;
}

GUI3dRender* GUI3dRenderMgr::GetRender(GUI3dUITexture* targetTexture) {
  if (!targetTexture) return nullptr;
  if (GUI3dRender* found = FindRender(targetTexture)) return found;
  engine::GameObject* anchor = m_ObjectSpawnPos.Get();
  engine::Transform* parent = anchor ? anchor->transform() : transform();
  GUI3dRender* render = GPrefabTool::CreateInstance<GUI3dRender>(parent, "GUI3dRender");
  // One of the first (count + 1) multiples is free whenever the anchor is not
  // at the origin; at the origin every picture would overlap the others.
  const engine::Vector3 unit = parent->position();
  // With n pictures listed, at most n of the n + 1 multiples tried are taken. Two pictures at
  // offsets 0 and 2 units leave 1 unit free, which the next one gets. With the anchor at the
  // origin all multiples are zero, so the first picture still succeeds and a second one ends in
  // the warning below.
  bool found = false;
  engine::Vector3 candidate;
  for (size_t i = 0; i <= m_RenderList.size() && !found; ++i) {
    candidate = unit * static_cast<float>(i);
    found = std::none_of(m_RenderList.begin(), m_RenderList.end(), [&](const Entry& e) {
      const GUI3dRender* r = e.render.Get();
      return r && r->GetOffSet() == candidate;
    });
  }
  if (!found) {
    GLog::LogWarning("GUI3dRender offset not free: the anchor is at the origin.");
    engine::Object::Destroy(render->gameObject());
    return nullptr;
  }
  // Create can fail after it has stored its texture part, so Destroy runs before the scene object
  // goes. The picture is not listed yet and needs no removal.
  if (!render->Create(targetTexture, candidate)) {
    render->Destroy();
    engine::Object::Destroy(render->gameObject());
    return nullptr;
  }
  m_RenderList.push_back(Entry{targetTexture, engine::Ref<GUI3dUITexture>(targetTexture), engine::Ref<GUI3dRender>(render)});
  targetTexture->Show();
  return render;
}

// The one path for players, NPCs, monsters and portals. A null record is not caught here: the
// lambda passes null on, the picture warns and answers null, and the emptiness test then removes a
// picture made just for this add. A picture that already holds something stays. On success the
// texture part's target becomes the newest model.
template <class M, class F>
M* GUI3dRenderMgr::AddModel(GUI3dUITexture* targetTexture, const std::string& noTexture, F&& add) {
  if (!targetTexture) {
    GLog::LogWarning("{0}", noTexture);
    return nullptr;
  }
  GUI3dRender* render = GetRender(targetTexture);
  if (!render) {
    GLog::LogWarning("UI3dRender Get Fail.!");
    return nullptr;
  }
  M* model = add(*render);
  if (model) {
    targetTexture->SetTargetObject(model->gameObject());
    return model;
  }
  if (render->IsEmpty()) RemoveRender(targetTexture);
  return nullptr;
}

GUI3dPlayer* GUI3dRenderMgr::AddPlayer(const std::shared_ptr<GPlayerData>& playerData, GUI3dUITexture* targetTexture,
                                       bool isUseAnimCamera) {
  // Built before the target is checked, so the record may still be null here and each read of it
  // is guarded.
  const std::string noTexture =
      GFormat::Format("targetTexture is null. Player[{0}]", playerData ? playerData->Name : std::string());
  return AddModel<GUI3dPlayer>(targetTexture, noTexture, [&](GUI3dRender& render) {
    return render.AddPlayer(playerData ? CreatePlayerData(*playerData, render, false) : nullptr, isUseAnimCamera);
  });
}

GUI3dNpc* GUI3dRenderMgr::AddNpc(const std::shared_ptr<GNpcData>& npcData, GUI3dUITexture* targetTexture,
                                 bool isUseAnimCamera) {
  const std::string noTexture = GFormat::Format("targetTexture is null. {0}", npcData ? npcData->ObjectId : 0);
  return AddModel<GUI3dNpc>(targetTexture, noTexture, [&](GUI3dRender& render) {
    return render.AddNpc(npcData ? CreateNpcData(*npcData, render, false) : nullptr, isUseAnimCamera);
  });
}

GUI3dMonster* GUI3dRenderMgr::AddMonster(const std::shared_ptr<GMonsterData>& monsterData,
                                         GUI3dUITexture* targetTexture, bool isUseAnimCamera) {
  const std::string noTexture =
      GFormat::Format("targetTexture is null. {0}", monsterData ? monsterData->ObjectId : 0);
  return AddModel<GUI3dMonster>(targetTexture, noTexture, [&](GUI3dRender& render) {
    return render.AddMonster(monsterData ? CreateMonsterData(*monsterData, render, false) : nullptr, isUseAnimCamera);
  });
}

GUI3dPortal* GUI3dRenderMgr::AddPortal(int32_t tableId, GUI3dUITexture* targetTexture, bool isUseAnimCamera) {
  const std::string noTexture = GFormat::Format("targetTexture is null. Protal Index[{0}].", tableId);
  // For table id 0 on a fresh texture, the picture is made, answers null, is found empty and is
  // removed again.
  return AddModel<GUI3dPortal>(targetTexture, noTexture,
                               [&](GUI3dRender& render) { return render.AddPortal(tableId, isUseAnimCamera); });
}

engine::GameObject* GUI3dRenderMgr::AddFx(const std::string& resPath, GUI3dUITexture* targetTexture) {
  GUI3dRender* render = GetRender(targetTexture);
  // A null texture and a picture that could not be made both end here, since GetRender answers
  // null for either.
  if (!render) {
    GLog::LogWarning("UI3dRender Get Fail.!");
    return nullptr;
  }
  if (resPath.empty()) {
    GLog::LogWarning("AddFx fail. resPath[{0}].", resPath);
    return nullptr;
  }
  return render->AddFx(resPath);
}

void GUI3dRenderMgr::RemoveFx(engine::GameObject* fxObj, GUI3dUITexture* targetTexture) {
  if (GUI3dRender* render = GetRender(targetTexture)) render->RemoveFx(fxObj);
}

void GUI3dRenderMgr::Release(Entry& entry) {
  if (GUI3dRender* render = entry.render.Get()) {
    render->Destroy();
    // Skipped when the scene object is already being torn down, so that it is not destroyed twice.
    if (engine::GameObject* go = render->gameObject(); go && !go->IsDestroying()) engine::Object::Destroy(go);
  }
}

void GUI3dRenderMgr::RemoveRender(GUI3dUITexture* targetTexture) {
  auto it = std::find_if(m_RenderList.begin(), m_RenderList.end(),
                         [&](const Entry& e) { return e.key == targetTexture && e.texture.Get() == targetTexture; });
  if (it == m_RenderList.end()) return;
  // The entry is copied out and erased first, so the list no longer holds the picture while it is
  // being released.
  Entry entry = *it;
  m_RenderList.erase(it);
  Release(entry);
}

void GUI3dRenderMgr::ClearRenderInfo() {
  // Swapped out for the same reason as in RemoveRender: the loop runs over a private list, and the
  // member is already empty.
  std::vector<Entry> list;
  list.swap(m_RenderList);
  for (Entry& e : list) Release(e);
}

void GUI3dRenderMgr::UpdateAvatarData(const GPlayerData& playerData) {
  // Each picture gets its own copy, because the record carries that picture's position.
  for (const Entry& e : m_RenderList)
    if (GUI3dRender* render = e.render.Get()) render->UpdateAvatarData(CreatePlayerData(playerData, *render, false));
}

void GUI3dRenderMgr::OnDestroyInstance() {
  // Pictures go first, while the manager is still whole; the base class finishes afterwards.
  ClearRenderInfo();
  GSingletoneByComponent<GUI3dRenderMgr>::OnDestroyInstance();
}

#ifdef CLIENT_DEVELOPER_TOOLS
void GUI3dRenderMgr::ShowPlayerSample() { ShowPlayerSample(m_PlayerJob, m_SampleTarget.Get()); }
void GUI3dRenderMgr::ShowNpcSample() { ShowNpcSample(m_NpcOrMonster, m_SampleTarget.Get()); }
void GUI3dRenderMgr::ShowMonsterSample() { ShowMonsterSample(m_NpcOrMonster, m_SampleTarget.Get()); }

void GUI3dRenderMgr::ShowPlayerSample(Type_Job job, GUI3dUITexture* target) {
  // Clears the pictures of all windows, not just the target's. With a null target they are still
  // gone, and the add only warns.
  ClearRenderInfo();
  AddPlayer(GPlayer::JobToPlayerData(job, engine::Vector3::zero(), 0), target, true);
}

void GUI3dRenderMgr::ShowNpcSample(int32_t tableId, GUI3dUITexture* target) {
  ClearRenderInfo();
  AddNpc(GNpc::IndexToNpcData(tableId), target, true);
}

void GUI3dRenderMgr::ShowMonsterSample(int32_t tableId, GUI3dUITexture* target) {
  ClearRenderInfo();
  AddMonster(GMonster::IndexToMonsterData(tableId), target, true);
}
#endif
