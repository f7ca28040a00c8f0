/*
 * Projects a stored world position to the screen anew in each late update, so the text keeps its
 * place in the world when the camera moves.
 */
#include "ui/framework/GUIFontAnimation.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/camera/GCameraUtil.h"
#include "world/objects/GObject.h"

void GUIFontAnimation::SetInfo(Type_FontAnimation type, GObject* OwnerUnit, engine::GameObject* Target,
                               const std::string& value) {
  // Id 0 stands for a text without an owner.
  m_OwnerUnitID = OwnerUnit ? OwnerUnit->GetObjectID() : 0;
  m_Type = type;
  m_Target.Reset(Target);
  m_TargetPos = Target ? Target->transform()->position() : engine::Vector3::zero();
  if (engine::Label* label = Label.Get()) {
    label->SetText(value);
    label->gameObject()->SetActive(false);
  }
}

void GUIFontAnimation::LateUpdate() {
  engine::Label* label = Label.Get();
  if (label && !label->gameObject()->activeSelf()) label->gameObject()->SetActive(true);
  const engine::Vector3 point = GCameraUtil::WorldToScreenPos(m_TargetPos);
  transform()->SetPosition(point);
  // A smaller z gets the higher depth: 0.5 gives -50, 2 gives -200.
  if (label) label->SetDepth(LabelDepth(point.z));
}
