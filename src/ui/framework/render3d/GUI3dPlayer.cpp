/*
 * Dresses a window's player model from its player record. Create finds the row by job and sets up
 * the item control; after that, ChangeObjectData and OnUpdateData both go through ApplyEquipment.
 * Resource creation reaches the base before the item control, while freeing and destroying take
 * the item control first.
 */
#include "ui/framework/render3d/GUI3dPlayer.h"

#include "core/GLog.h"
#include "masterdata/tables/DBC_Player.h"
#include "net/protocol/GPlayerData.h"
#include "world/objects/GObjectResProxy.h"

bool GUI3dPlayer::Create(const std::shared_ptr<GObjectData>& objectData) {
  if (!GUI3dCharacter::Create(objectData)) return false;
  // GetJob reads the model's own data, so the base creation has to come first.
  m_tableInfo = DBC_Player::OfJob(GetJob());
  if (!m_tableInfo) {
    GLog::LogWarning("DBC_Player not find {0}", GetJob());
    return false;
  }
  m_ObjectRes->ShowShadow(false);
  // Set up last, so a creation that fails earlier never reaches the item control.
  m_AvatarItemCtrl.Create(this);
  return true;
}

void GUI3dPlayer::ChangeObjectData(const std::shared_ptr<GObjectData>& objectData) {
  GUI3dCharacter::ChangeObjectData(objectData);
  ApplyEquipment();
}

void GUI3dPlayer::OnUpdateData() { ApplyEquipment(); }

void GUI3dPlayer::ApplyEquipment() {
  if (auto data = GetPlayerData()) {
    m_AvatarItemCtrl.ChangeItem(Type_AvatarEquipPosition::AvatarBody, data->AvatarArmor, false);
    m_AvatarItemCtrl.ChangeItem(Type_AvatarEquipPosition::AvatarWeaponLeft, data->AvatarWeapon, false);
    // Both hands take the same AvatarWeapon value; the record has no separate one for each side
    // here.
    m_AvatarItemCtrl.ChangeItem(Type_AvatarEquipPosition::AvatarWeaponRight, data->AvatarWeapon, false);
    m_AvatarItemCtrl.ChangeItem(Type_AvatarEquipPosition::AvatarBooster, data->AvatarBooster, false);
  }
  // Runs even without a player record, so the position is refreshed in either case.
  UpdateUICharacterPos();
}

void GUI3dPlayer::Destroy() {
  // The item control was created with this model, so it is torn down while the base is still
  // intact.
  m_AvatarItemCtrl.Destroy();
  GUI3dCharacter::Destroy();
}

void GUI3dPlayer::OnDespawn() {
  GUI3dCharacter::OnDespawn();
  // A despawn also runs the full free path, which releases the item control and then calls the
  // base's OnFreeItem.
  OnFreeItem();
}

void GUI3dPlayer::OnAllocItem() { GUI3dCharacter::OnAllocItem(); }

void GUI3dPlayer::OnFreeItem() {
  m_AvatarItemCtrl.OnFreeItem();
  GUI3dCharacter::OnFreeItem();
}

Type_Job GUI3dPlayer::GetJob() const {
  auto data = GetPlayerData();
  // Without a record the job is None, and the row and clip lookups then work with that value.
  return data ? static_cast<Type_Job>(data->Job) : Type_Job::None;
}

void GUI3dPlayer::OnCreateResource() {
  GUI3dCharacter::OnCreateResource();
  m_AvatarItemCtrl.OnPlayerCreateResource();
}

bool GUI3dPlayer::ChangeMotion(GPlayerAnimName::eAnim anim, bool isLoop, GAnimPlayInfo::OnAnimationEnd onAnimationEnd) {
  GPlayerAnimName* names = GPlayerAnimName::Get();
  // Without the name table an empty name goes on to the base, as in GUI3dMonster.
  const std::string name = names ? names->GetAnimName(GetJob(), anim) : std::string();
  return GUI3dCharacter::ChangeMotion(name, isLoop, std::move(onAnimationEnd));
}

bool GUI3dPlayer::ChangeMotionByString(const std::string& animName, bool isLoop,
                                       GAnimPlayInfo::OnAnimationEnd onAnimationEnd) {
  GPlayerAnimName* names = GPlayerAnimName::Get();
  // The clip name is built from the job and the given text, so the same text can lead to a
  // different clip for each job.
  const std::string name = names ? names->BuildAnimName(GetJob(), animName) : std::string();
  return GUI3dCharacter::ChangeMotion(name, isLoop, std::move(onAnimationEnd));
}

std::shared_ptr<GPlayerData> GUI3dPlayer::GetPlayerData() const { return GetData<GPlayerData>(); }
