/*
 * Chooses the bone by the wearer's job; a piece without a wearer counts as job None and ends in
 * the warning.
 */
#include "world/avatar/GAvatarItemWeapon.h"

#include "core/GLog.h"
#include "world/avatar/GAvatarItemCtrl.h"
#include "world/objects/GObject.h"
#include "world/players/GSkinMappingHelper.h"

void GAvatarItemWeapon::AttackItemToBone() {
  GObject* wearer = m_Owner ? m_Owner->GetOwnerObj() : nullptr;
  const Type_Job job = wearer ? wearer->GetJob() : Type_Job::None;
  switch (job) {
    case Type_Job::Warrior:
    case Type_Job::Magician: GAvatarItemBase::AttackItemToBone(); return;
    case Type_Job::Assassin: {
      // m_Owner is not null here, since the job came from its wearer.
      GSkinMappingHelper* helper = m_Owner->GetSkinHelper();
      if (engine::Transform* bone = helper ? helper->FindBone(kAssassinWeaponBone) : nullptr) AttachTo(bone);
      // Runs even when no bone was found.
      ShowAndRegister();
      return;
    }
    default: GLog::LogWarning("GAvatarItemWeapon.AttackItemToBone fail. not support job. [{0}]", job); return;
  }
}
