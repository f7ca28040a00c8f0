/*
 * Drops the text found under Obj, by its owner and type, from the floating-text manager, and only
 * then hands the object to the recycle pool.
 */
#include "ui/widgets/GUIAnimation.h"

#include "presentation/effects/GFontAnimationMgr.h"
#include "ui/framework/GUIFontAnimation.h"
#include "ui/framework/GUIMgr.h"

void GUIAnimation::OnCloseUI() {
  engine::GameObject* obj = Obj.Get();
  const GUIFontAnimation* text = obj ? obj->GetComponentInChildren<GUIFontAnimation>(true) : nullptr;
  if (text && GFontAnimationMgr::IsSafe())
    GFontAnimationMgr::Get()->RemoveDamageFont(text->m_OwnerUnitID, text->m_Type, obj);
  if (GUIMgr* ui = GUIMgr::Get()) ui->FreeRecycleUI(obj);
}
