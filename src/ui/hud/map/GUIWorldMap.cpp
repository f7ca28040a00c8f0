/*
 * Drives the world picture's zoom under one lock, m_CanUpdate. ZoomToArea reads the touched icon
 * and calls MakeSequence, which zooms in and shows the blur and the close-up; HideBlur removes
 * both and zooms back out. Each takes the lock on entry and Zoom gives it back when its sequence
 * completes, so an accepted call has to reach Zoom.
 */
#include "ui/hud/map/GUIWorldMap.h"

#include "core/GLog.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/Widget.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/map/GUIWndWorldMapCloseup.h"
#include "ui/hud/map/GUIWorldMapIconInfo.h"

namespace {
void Fade(engine::TweenAlpha* alpha, float duration) {
  if (!alpha) return;
  alpha->ResetToBeginning();
  alpha->duration = duration;
  alpha->SetEnabled(true);
  alpha->PlayForward();
}
}  // namespace

void GUIWorldMap::onShow(const ObjectArray& Param) {
  GUIMapBase::onShow(Param);
  if (engine::GameObject* picture = MoveObject.Get()) picture->transform()->SetLocalPosition(m_InitPos);
  // Set before HideBlur, whose zoom-out would otherwise head for the place saved at the last
  // zoom-in.
  m_PrevPos = m_InitPos;
  HideBlur();
}

void GUIWorldMap::onClose() {
  GUIMapBase::onClose();
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI<GUIWndWorldMapCloseup>(false);
  if (engine::GameObject* picture = MoveObject.Get()) {
    // A tween still running would overwrite the scale and place set below.
    engine::Tweens::Kill(picture->transform(), false);
    picture->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    picture->transform()->SetLocalPosition(m_InitPos);
  }
  // A zoom stopped halfway may not reach its completion callback, and the lock would then refuse
  // later zooms.
  m_CanUpdate = true;
}

void GUIWorldMap::MakeSequence(const engine::Vector3& pos, const engine::Widget* widget, int32_t fieldId) {
  if (!m_CanUpdate) return;
  m_CanUpdate = false;
  // At six times the size an icon lies six times as far from the picture's origin, so the picture
  // moves by that much the other way.
  const engine::Vector3 a = pos * -kZoom;
  const engine::Panel* offset = OffsetValue.Get();
  const engine::Vector2 c = offset ? offset->clipOffset() : engine::Vector2();
  const float w = widget ? static_cast<float>(widget->width()) : 0.0f;
  const float h = widget ? static_cast<float>(widget->height()) : 0.0f;
  // An icon at (10, 20) gives a = (-60, -120). With an 80 by 40 widget, the default icon offsets
  // and no clip offset, the target is (-60 - 140, -120 + 168) = (-200, 48).
  const engine::Vector3 target(a.x - (w + IconOffsetX - c.x), a.y + (h + IconOffsetY + c.y), a.z);
  // Read before Zoom moves the picture, because HideBlur returns to this place.
  if (engine::GameObject* picture = MoveObject.Get()) m_PrevPos = picture->transform()->localPosition();
  Zoom(kZoom, target, InScaleTime, InMoveTime);
  ShowBlur();
  ShowCloseUpUI(fieldId);
}

void GUIWorldMap::HideBlur() {
  if (!m_CanUpdate) return;
  m_CanUpdate = false;
  if (engine::GameObject* blur = BlurObj.Get()) blur->SetActive(false);
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI<GUIWndWorldMapCloseup>(false);
  // Runs even if nothing was zoomed in, as from onShow, and zoom requests are dropped until it
  // ends.
  Zoom(1.0f, m_PrevPos, OutScaleTime, OutMoveTime);
}

void GUIWorldMap::ShowBlur() {
  engine::GameObject* blur = BlurObj.Get();
  if (!blur) return;
  blur->SetActive(true);
  if (engine::Button* button = blur->GetComponent<engine::Button>()) {
    button->CacheDefaultColor();
    button->tweenTarget.Reset();
  }
  Fade(blur->GetComponent<engine::TweenAlpha>(), BlurDuration);
}

void GUIWorldMap::ShowCloseUpUI(int32_t fieldId) {
  GUIMgr* ui = GUIMgr::Get();
  GUIWndWorldMapCloseup* closeup = ui ? ui->ShowUI<GUIWndWorldMapCloseup>() : nullptr;
  if (!closeup) return;
  // Comes before the fade, as SetInfo may have to find the part that GetTweenAlpha reads.
  closeup->SetInfo(fieldId);
  Fade(closeup->GetTweenAlpha(), CloseUIDuration);
}

void GUIWorldMap::Click(engine::GameObject* obj) {
  if (!obj || !obj->GetComponent<GUIWorldMapIconInfo>()) GLog::LogWarning("GUIWorldMapIconInfo is Null");
}

void GUIWorldMap::ZoomToArea(engine::GameObject* icon) {
  const GUIWorldMapArea* area = icon ? icon->GetComponent<GUIWorldMapArea>() : nullptr;
  if (!area) {
    GLog::LogWarning("GUIWorldMapArea is Null");
    return;
  }
  MakeSequence(icon->transform()->localPosition(), icon->GetComponent<engine::Widget>(), area->m_FieldID);
}

void GUIWorldMap::Zoom(float scale, const engine::Vector3& to, float scaleTime, float moveTime) {
  engine::GameObject* picture = MoveObject.Get();
  // With no picture there is no sequence to complete, so the lock is given back at once.
  if (!picture) {
    m_CanUpdate = true;
    return;
  }
  engine::Ref<GUIWorldMap> self(this);
  auto sequence = engine::Tweens::Sequence();
  sequence->Append(engine::Tweens::LocalScale(picture->transform(), engine::Vector3(scale, scale, scale), scaleTime));
  // Join runs the slide alongside the scaling, so the lock lasts for the longer of the two times.
  sequence->Join(engine::Tweens::LocalMove(picture->transform(), to, moveTime));
  sequence->OnComplete([self] {
    if (GUIWorldMap* map = self.Get()) map->CanClose();
  });
}
