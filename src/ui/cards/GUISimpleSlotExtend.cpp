/*
 * Open and locked are both set in two steps: ActiveUI switches the parts all alike, then the
 * caller corrects the lock mark, the one part that must differ.
 */
#include "ui/cards/GUISimpleSlotExtend.h"

#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetCollider.h"

namespace {

void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

void GUISimpleSlotExtend::Initialize(int32_t IconSize, int32_t BGSize, bool canClick) {
  // ActiveUI switches the collider found here, so Initialize has to run before SetInfo or SetLock.
  m_Collider.Reset(gameObject()->GetComponent<engine::WidgetCollider>());
  GUIISimpleSlot::Initialize(IconSize, BGSize, canClick);
}

void GUISimpleSlotExtend::SetInfo(eType type, int32_t tableID, int32_t itemCount, bool active) {
  ActiveUI(true);
  SetUIFromMDB(type, tableID, active, itemCount);
  // ActiveUI(true) has switched the lock mark on too, so hiding it must come after that call.
  Show(BossSlotLock.Get(), false);
}

void GUISimpleSlotExtend::SetLock() {
  ActiveUI(false);
  Show(BossSlotLock.Get(), true);
}

void GUISimpleSlotExtend::ActiveUI(bool isShow) {
  if (engine::WidgetCollider* collider = m_Collider.Get()) collider->SetEnabled(isShow);
  for (const engine::Ref<engine::Sprite>* sprite : {&m_SprFrame, &m_SprBackGround, &m_SprIcon})
    if (engine::Sprite* s = sprite->Get()) Show(s->gameObject(), isShow);
  Show(BossSlotLock.Get(), isShow);
}
