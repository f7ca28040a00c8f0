#include "ui/widgets/GUIAnimation.h"

#include "presentation/effects/GFontAnimationMgr.h"
#include "ui/framework/GUIMgr.h"

void GUIAnimation::OnCloseUI() {
  engine::GameObject* obj = Obj.Get();
  if (GFontAnimationMgr::IsSafe()) GFontAnimationMgr::Get()->RemoveDamageFont(obj);
  if (GUIMgr* ui = GUIMgr::Get()) ui->FreeRecycleUI(obj);
}
