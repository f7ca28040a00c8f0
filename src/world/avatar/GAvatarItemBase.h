#pragma once
// The component on every equipment template (body costume, weapon, booster).
// Created once per instance by the equipment pool (its renderers and skinned
// meshes recorded), taken for a wearer (attached to the wearer's model when it
// is applied, hidden until then), given back with its bones restored. A reused
// instance takes the table row and position of each request.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "masterdata/types/Type_AvatarEquipPosition.h"
#include "world/avatar/GAvatarSkinInfo.h"

class DBC_Item;
class GAvatarItemCtrl;
namespace engine {
class Renderer;
}

class GAvatarItemBase : public engine::Behaviour {
 public:
  // --- virtual operations, in slot order ---
  virtual bool Create(int32_t itemId, Type_AvatarEquipPosition pos);
  virtual bool IsBoosterItem() const { return false; }
  virtual void Destroy() { m_SkinInfos.clear(); }
  virtual void OnAllocItem(GAvatarItemCtrl* owner);
  virtual void OnFreeItem();
  // Parents the piece to its bone of the wearer's model, shows it and gives
  // its renderers to the model's looks.
  virtual void AttackItemToBone();

  // The row and position of a request (0: the job's basic piece, no row).
  virtual void ApplyRequest(int32_t itemId, Type_AvatarEquipPosition pos);
  Type_AvatarEquipPosition GetEquipPos() const { return m_EquipPos; }
  const DBC_Item* GetTableItem() const { return m_TableItem; }
  GAvatarItemCtrl* GetOwner() const { return m_Owner; }
  const std::vector<GAvatarSkinInfo>& GetSkinInfos() const { return m_SkinInfos; }
  std::vector<engine::Renderer*> GetRenderers() const;
  bool IsAttached() const { return m_IsAttached; }

 protected:
  // Parents to `bone` with no local placement of its own.
  void AttachTo(engine::Transform* bone);
  // Every renderer enabled, and given to the wearer's model.
  void ShowAndRegister();
  void SetRenderersEnabled(bool enabled);

  Type_AvatarEquipPosition m_EquipPos = Type_AvatarEquipPosition::Max;
  const DBC_Item* m_TableItem = nullptr;
  GAvatarItemCtrl* m_Owner = nullptr;
  std::vector<GAvatarSkinInfo> m_SkinInfos;
  std::vector<engine::Ref<engine::Renderer>> m_Renderers;
  bool m_IsAttached = false;
};
