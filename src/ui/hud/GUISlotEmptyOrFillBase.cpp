/*
 * Keeps the filled state in the fill sprite's own active flag: SetActive and SetUpdate write it
 * and IsFilled reads it back, with no separate field to keep in step. SetUpdate also plays an
 * effect, whose handle stays in MyFx until HideFx.
 */
#include "ui/hud/GUISlotEmptyOrFillBase.h"

#include "engine/GameObject.h"
#include "ui/framework/GUIFx.h"
#include "ui/framework/GUIFxMgr.h"

namespace {
void Show(engine::Sprite* sprite, bool shown) {
  if (sprite) sprite->gameObject()->SetActive(shown);
}
}  // namespace

void GUISlotEmptyOrFillBase::SetActive(bool value) { Show(SprFill.Get(), value); }

void GUISlotEmptyOrFillBase::SetUpdate(bool value) {
  if (m_PreviewTexture) ShowFx(value ? kFillFx : kEmptyFx);
  Show(SprFill.Get(), value);
}

void GUISlotEmptyOrFillBase::SetHide(bool value) { Show(SprEmpty.Get(), !value); }

bool GUISlotEmptyOrFillBase::IsFilled() const {
  const engine::Sprite* fill = SprFill.Get();
  return fill && fill->gameObject()->activeSelf();
}

void GUISlotEmptyOrFillBase::ShowFx(const std::string& fx) {
  // The old effect goes first, since MyFx holds a single handle and overwriting it would lose the
  // one needed for removal.
  HideFx();
  if (!GUIFxMgr::IsSafe()) return;
  MyFx = GUIFxMgr::Get()->AddFx(m_PreviewTexture.Get(), fx, true, true, GUIFxMgr::eZLayer::eMax);
}

void GUISlotEmptyOrFillBase::HideFx() {
  if (!MyFx) return;
  if (GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(MyFx);
  MyFx.reset();
}
