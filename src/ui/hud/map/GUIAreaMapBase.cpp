/*
 * Gathers what a field map shows, keeps one pooled icon per NPC entry and portal, and projects
 * world positions onto the picture. UpdateField rebuilds the lists, the square and the icons;
 * after that, onUpdate repositions the icons only when the avatar has moved. Icon i belongs to
 * list entry i, so lists and icons have to be rebuilt together. The derived map supplies the
 * picture's size and places the icons through its overrides.
 */
#include "ui/hud/map/GUIAreaMapBase.h"

#include "core/GLog.h"
#include "core/GUtil_Scene.h"
#include "engine/Transform.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/types/Type_NPC.h"
#include "presentation/rendering/GMinimapArea.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/PrefabGroup.h"
#include "ui/framework/PrefabName.h"
#include "ui/hud/map/GUIAreaMapTextureInfo.h"
#include "world/avatar/GAvatar.h"
#include "world/movement/GPortalArea.h"
#include "world/movement/GPortalAreaMgr.h"

void GUIAreaMapBase::UpdateField() {
  GUIMapBase::UpdateField();

  m_PortalArea.clear();
  if (GPortalAreaMgr* portals = GPortalAreaMgr::Get())
    for (GPortalArea* area : portals->FindPortal()) m_PortalArea.emplace_back(area);

  m_Npclist.clear();
  if (Phase::GPhaseFrameMgr* phases = Phase::GPhaseFrameMgr::Get()) {
    for (const AreaMapNpcInfo& entry : phases->GetSpawnLocationList()) {
      const DBC_Npc* row = DBC_Npc::GetById(entry.npc);
      // An entry without a row is left out of the list, so it gets no icon either.
      if (!row) {
        GLog::LogWarning("Check NPC ID : {0}", entry.npc);
        continue;
      }
      const auto type = static_cast<Type_NPC>(row->NPCType);
      if (type == Type_NPC::NPC_Quest || type == Type_NPC::NPC_OpenFieldMonster) continue;
      m_Npclist.push_back(entry);
    }
  }

  engine::GameObject* rect = engine::GameObject::Find("Minimap");
  const GMinimapArea* area = rect ? rect->GetComponent<GMinimapArea>() : nullptr;
  // The component is null both when the object is missing and when it lacks the component, so the
  // else branch can use rect without another test.
  if (GUtil::UGIsNull(area, "MapRectObject")) {
    GLog::LogWarning("MinimapArea is Null");
    m_bHasArea = false;
  } else {
    m_Size = area->m_Size;
    m_MinimapPos = rect->transform()->position();
    // UpdatePos divides by twice this size, so 0 has to count as having no square.
    m_bHasArea = m_Size != 0;
    if (!m_bHasArea) GLog::LogWarning("MinimapArea size is 0: the map shows no markers");
  }

  // Old icons return to the pool before new ones are taken; otherwise each refresh would add
  // another set to the map.
  FreeObject();
  if (m_bHasArea) InstanceObject();
  if (engine::GameObject* marker = UserPos.Get()) marker->SetActive(m_bHasArea);
}

engine::Vector3 GUIAreaMapBase::UpdatePos(const engine::Vector3& pos) {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  if (m_MapWidth == kNotSet || m_MapHeight == kNotSet || !m_bHasArea) return engine::Vector3::zero();
  // m_Size is half the square's side. With m_Size 100 and a picture 400 wide, a point 50 units
  // towards +x from the centre gives d.x -50, u 0.25 and a result of -(100 - 200) = 100; the
  // centre itself gives 0. The two sign changes cancel, so +x stays +x. Nothing is clamped: a
  // point outside the square lands beyond the picture's edge.
  const engine::Vector3 d = m_MinimapPos - pos;
  const float side = static_cast<float>(2 * m_Size);
  const float u = (d.x + static_cast<float>(m_Size)) / side;
  const float v = (d.z + static_cast<float>(m_Size)) / side;
  const float w = static_cast<float>(m_MapWidth);
  const float h = static_cast<float>(m_MapHeight);
  return engine::Vector3(-(u * w - static_cast<float>(m_MapWidth / 2)), -(v * h - static_cast<float>(m_MapHeight / 2)),
                         0);
}

void GUIAreaMapBase::FreeObject() {
  GUIMgr* ui = GUIMgr::Get();
  for (auto* list : {&m_NpcIcons, &m_PotalIcons}) {
    for (const auto& icon : *list)
      if (engine::GameObject* go = icon.Get(); go && ui) ui->FreeRecycleUI(go);
    // Clearing makes a repeated call harmless, as it finds no icon to return twice.
    list->clear();
  }
}

void GUIAreaMapBase::InstanceObject() {
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return;
  engine::GameObject* root = IconParent.Get() ? IconParent.Get() : gameObject();
  // Icons are added in list order, one per entry even if the pool returns null, which keeps the
  // indices matched.
  for (size_t i = 0; i < m_Npclist.size(); ++i)
    m_NpcIcons.emplace_back(ui->AllocRecycleUI(PrefabGroup::Map, PrefabName::MapNpcIconSample, root));
  for (size_t i = 0; i < m_PortalArea.size(); ++i)
    m_PotalIcons.emplace_back(ui->AllocRecycleUI(PrefabGroup::Map, PrefabName::MapPortalIconSample, root));
}

void GUIAreaMapBase::SetIconPosition() {
  if (!m_bHasArea) return;
  UpdateuserPos();
  UpdateNpcPos();
  UpdatePortalPos();
}

void GUIAreaMapBase::UpdateMinimapPos() {
  if (!HasAvatar()) return;
  const engine::Vector3 now = AvatarPos();
  // Skips all placing while the avatar stands still. Icons fresh from a refresh therefore need
  // their own SetIconPosition call.
  if (now == m_PrevPos) return;
  m_PrevPos = now;
  SetIconPosition();
}

void GUIAreaMapBase::onUpdate() {
  GUIMapBase::onUpdate();
  if (isActiveAndEnabled() && m_bInit) UpdateMinimapPos();
}

void GUIAreaMapBase::onDestory() {
  // Gives the pooled icons back before the base tears the map down.
  FreeObject();
  GUIMapBase::onDestory();
}

bool GUIAreaMapBase::ApplyPicture(bool warnEmptySlots) {
  const GUIAreaMapTextureInfo* info = TexturesInfo.Get();
  engine::TextureWidget* picture = MapTexture.Get();
  if (!info || !m_CurField) return false;
  // The first texture with the field's picture name wins, and a match returns true even when there
  // is no widget to show it. Empty slots after the match are not reported.
  for (size_t i = 0; i < info->AreaMapTextures.size(); ++i) {
    const std::shared_ptr<engine::Texture>& texture = info->AreaMapTextures[i];
    if (!texture) {
      if (warnEmptySlots) GLog::LogWarning("AreaTexture [{0}] Idx is Null", i);
      continue;
    }
    if (texture->name != m_CurField->Map2D) continue;
    if (picture) picture->SetMainTexture(texture);
    return true;
  }
  return false;
}

// Call only after HasAvatar has returned true, since the avatar is used without a test.
engine::Vector3 GUIAreaMapBase::AvatarPos() { return GAvatar::Get()->transform()->position(); }
bool GUIAreaMapBase::HasAvatar() { return GAvatar::IsCreated() && GAvatar::Get() != nullptr; }
