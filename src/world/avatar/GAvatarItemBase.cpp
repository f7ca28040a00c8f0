/*
 * Handles one worn piece, from its creation to its place on the wearer's model. Create records the
 * renderers and original skin bones. OnAllocItem sets the owner and either attaches the piece at
 * once or hides it until a model exists. Attaching parents it to the position's bone and registers
 * its renderers with the model; OnFreeItem undoes the registration and restores the bones, with
 * m_IsAttached keeping the two in step.
 */
#include "world/avatar/GAvatarItemBase.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "masterdata/enumtables/DBC_Type_AvatarEquipPosition.h"
#include "masterdata/tables/DBC_Item.h"
#include "world/avatar/GAvatarItemCtrl.h"
#include "world/objects/GObject.h"
#include "world/objects/GObjectRes.h"
#include "world/objects/GObjectResProxy.h"
#include "world/players/GSkinMappingHelper.h"

void GAvatarItemBase::ApplyRequest(int32_t itemId, Type_AvatarEquipPosition pos) {
  m_EquipPos = pos;
  // Id 0 means no item and leaves the table row null.
  m_TableItem = itemId != 0 ? DBC_Item::GetById(itemId) : nullptr;
}

bool GAvatarItemBase::Create(int32_t itemId, Type_AvatarEquipPosition pos) {
  ApplyRequest(itemId, pos);
  // Emptied first, so creating again on the same object does not list renderers twice.
  m_Renderers.clear();
  m_SkinInfos.clear();
  // The argument true includes inactive children.
  for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
    m_Renderers.emplace_back(renderer);
    auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer);
    if (!skinned) continue;
    GAvatarSkinInfo info;
    info.m_SkinnedMesh = engine::Ref<engine::SkinnedMeshRenderer>(skinned);
    // Kept so that OnFreeItem can put the mesh back on its own skeleton.
    info.m_SourceBoneList = skinned->bones();
    info.m_SourceRootBone = skinned->rootBone;
    m_SkinInfos.push_back(std::move(info));
    // Booster items keep their own "Root" child active; for other pieces it is switched off,
    // looking only at direct children of the mesh.
    if (IsBoosterItem()) continue;
    for (engine::Transform* child : skinned->transform()->children())
      if (child->gameObject()->GetName() == "Root") child->gameObject()->SetActive(false);
  }
  return true;
}

std::vector<engine::Renderer*> GAvatarItemBase::GetRenderers() const {
  std::vector<engine::Renderer*> out;
  for (const auto& r : m_Renderers)
    if (engine::Renderer* renderer = r.Get()) out.push_back(renderer);
  return out;
}

void GAvatarItemBase::SetRenderersEnabled(bool enabled) {
  for (engine::Renderer* renderer : GetRenderers()) renderer->SetEnabled(enabled);
}

void GAvatarItemBase::OnAllocItem(GAvatarItemCtrl* owner) {
  m_Owner = owner;
  // Reset before attaching, which may set it again.
  m_IsAttached = false;
  if (owner && owner->IsSafeRes())
    AttackItemToBone();
  else
    SetRenderersEnabled(false);
}

void GAvatarItemBase::OnFreeItem() {
  // Bones are restored whether or not the piece was attached.
  for (GAvatarSkinInfo& info : m_SkinInfos) {
    engine::SkinnedMeshRenderer* mesh = info.m_SkinnedMesh.Get();
    if (!mesh) continue;
    mesh->SetBones(info.m_SourceBoneList);
    mesh->rootBone = info.m_SourceRootBone;
  }
  // Only a piece that was given to the wearer's model is taken back from it.
  if (m_IsAttached && m_Owner)
    if (GObject* wearer = m_Owner->GetOwnerObj()) wearer->GetObjectRes()->OnDetachItem(GetRenderers());
  m_IsAttached = false;
  // Cleared last, since the detach above needs the owner.
  m_Owner = nullptr;
}

void GAvatarItemBase::AttachTo(engine::Transform* bone) {
  engine::Transform* t = transform();
  // The local transform is then reset, so the piece sits exactly on the bone.
  t->SetParent(bone, false);
  t->SetLocalRotation(engine::Quaternion::identity());
  t->SetLocalPosition(engine::Vector3::zero());
  t->SetLocalScale(engine::Vector3::one());
}

void GAvatarItemBase::ShowAndRegister() {
  SetRenderersEnabled(true);
  if (!m_Owner) return;
  GObject* wearer = m_Owner->GetOwnerObj();
  if (!wearer) return;
  wearer->GetObjectRes()->OnAttachItem(GetRenderers());
  // Set only after registration; without an owner or wearer the piece is shown but OnFreeItem has
  // nothing to detach.
  m_IsAttached = true;
}

void GAvatarItemBase::AttackItemToBone() {
  const DBC_Type_AvatarEquipPosition* row =
      DBC_Type_AvatarEquipPosition::GetById(static_cast<int32_t>(m_EquipPos));
  if (!row) {
    GLog::LogWarning("DBC_Type_AvatarEquipPosition find fail. {0}", m_EquipPos);
    return;
  }
  if (!m_Owner) return;
  GObject* wearer = m_Owner->GetOwnerObj();
  GObjectRes* model = wearer ? wearer->GetObjectRes()->GetRes() : nullptr;
  if (!model) return;
  // A position without a bone name hangs on the model's own transform.
  engine::Transform* bone = model->transform();
  if (!row->BoneName.empty()) {
    // A missing skin helper counts as a missing bone.
    bone = m_Owner->GetSkinHelper() ? m_Owner->GetSkinHelper()->FindBone(row->BoneName) : nullptr;
    // A skeleton without the position's bone keeps the piece hidden where it is.
    if (!bone) {
      GLog::LogWarning("find bone info fail. {0}", row->BoneName);
      return;
    }
  }
  AttachTo(bone);
  ShowAndRegister();
}
