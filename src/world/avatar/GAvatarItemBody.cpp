/*
 * Binds the costume's meshes to the wearer's skeleton once the piece is attached.
 */
#include "world/avatar/GAvatarItemBody.h"

#include "world/avatar/GAvatarItemCtrl.h"
#include "world/players/GSkinMappingHelper.h"

void GAvatarItemBody::AttackItemToBone() {
  GAvatarItemBase::AttackItemToBone();
  // GetSkinHelper gives null unless IsSafeRes holds, so this test also covers the loop.
  if (!m_Owner || !m_Owner->IsSafeRes()) return;
  GSkinMappingHelper* helper = m_Owner->GetSkinHelper();
  for (GAvatarSkinInfo& info : m_SkinInfos)
    helper->ChangeBoneInfo(info.m_SkinnedMesh.Get(), info.m_SourceBoneList, kRootBoneName);
}
