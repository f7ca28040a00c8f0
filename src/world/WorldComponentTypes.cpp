/*
 * Fills the engine's component registry with the model, socket, collider, lighting and equipment
 * components, each under a string name, then hands over to the field components' own registration.
 * Where a type derives from another one registered here, the parent goes in first: GObjectRes
 * before GUnitRes and GCharacterRes, GAvatarItemBase before the body, weapon and booster.
 */
#include "world/WorldComponentTypes.h"

#include "engine/TemplateFields.h"
#include "world/avatar/GAvatarItemBody.h"
#include "world/avatar/GAvatarItemBooster.h"
#include "world/avatar/GAvatarItemWeapon.h"
#include "world/FieldComponentTypes.h"
#include "world/objects/GCharacterEnvData.h"
#include "world/objects/GCharacterLightDirectionForUI.h"
#include "world/objects/GCharacterMoveLine.h"
#include "world/objects/GCharacterRes.h"
#include "engine/physics/Collider.h"
#include "world/objects/GDamageCollider.h"
#include "world/objects/GObjectRes.h"
#include "world/objects/GSocketCtrl.h"
#include "world/objects/GUnitRes.h"

void RegisterWorldComponentTypes() {
  engine::RegisterComponent<GSocketCtrl>("GSocketCtrl");
  engine::RegisterComponent<GObjectRes>("GObjectRes");
  // The parent is given by its registered name, so this string has to match the one passed for
  // GObjectRes above.
  engine::RegisterComponent<GUnitRes>("GUnitRes").Base("GObjectRes");
  engine::RegisterComponent<GCharacterRes>("GCharacterRes").Base("GObjectRes");
  engine::RegisterComponent<GDamageCollider>("GDamageCollider");
  engine::RegisterComponent<GCharacterLightDirectionForUI>("GCharacterLightDirectionForUI");
  engine::RegisterComponent<GCharacterEnvData>("GCharacterEnvData");
  engine::RegisterComponent<GCharacterMoveLine>("GCharacterMoveLine");
  engine::RegisterComponent<GAvatarItemBase>("GAvatarItemBase");
  engine::RegisterComponent<GAvatarItemBody>("GAvatarItemBody").Base("GAvatarItemBase");
  engine::RegisterComponent<GAvatarItemWeapon>("GAvatarItemWeapon").Base("GAvatarItemBase");
  engine::RegisterComponent<GAvatarItemBooster>("GAvatarItemBooster").Base("GAvatarItemBase");
  RegisterFieldComponentTypes();
}
