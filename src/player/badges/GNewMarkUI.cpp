/*
 * Ties one image to one badge kind in the registry. Enabling registers the widget and sets the
 * image from the current info; later changes arrive through OnUpdateData, which asks Answer and
 * passes a usable result to Show.
 */
#include "player/badges/GNewMarkUI.h"

#include "engine/GameObject.h"
#include "player/GDataWindows.h"
#include "player/badges/GNewMarkInfo.h"
#include "player/badges/GNewMarkMgr.h"

void GNewMarkUI::Show(bool isShow) {
  engine::GameObject* image = m_NewImage.Get();
  if (!image) return;
  image->SetActive(isShow);
  GDataWindows::Get().BrightenBadge(gameObject(), image, kBrightOrder);
}

bool GNewMarkUI::Answer(GNewMarkInfo& info, bool& show) {
  show = info.IsNew();
  return true;
}

void GNewMarkUI::OnUpdateData(GNewMarkInfo* info) {
  if (!info) return;
  bool show = false;
  if (Answer(*info, show)) Show(show);
}

GNewMarkInfo* GNewMarkUI::InfoOf(NewMarkType type) {
  GNewMarkMgr* marks = GNewMarkMgr::IfExists();
  return marks ? marks->GetInfo(type) : nullptr;
}

void GNewMarkUI::OnEnable() {
  if (!m_NewImage) return;
  GNewMarkMgr* marks = GNewMarkMgr::IfExists();
  if (!marks) return;
  marks->RegObserver(m_NewMarkType, this);
  // Remembered so that Unregister undoes only a registration this widget really made.
  m_Registered = true;
  // Registering tells the widget nothing until the next change, so the first answer is fetched
  // here.
  if (GNewMarkInfo* info = marks->GetInfo(m_NewMarkType)) OnUpdateData(info);
  else Show(false);
}

void GNewMarkUI::Unregister() {
  if (!m_Registered) return;
  // Cleared first, so a destroy after a disable does not unregister twice.
  m_Registered = false;
  if (GNewMarkMgr* marks = GNewMarkMgr::IfExists()) marks->UnregObserver(m_NewMarkType, this);
}

void GNewMarkUI::OnDisable() { Unregister(); }
void GNewMarkUI::OnDestroy() { Unregister(); }
