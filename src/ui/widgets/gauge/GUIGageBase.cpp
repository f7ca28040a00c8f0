/*
 * Turns an amount and a maximum into a size along one axis and gives it to the fill widget;
 * SetMaxCount and both updates end in ApplySize.
 */
#include "ui/widgets/gauge/GUIGageBase.h"

#include "core/GUtil_Scene.h"
#include "engine/GameObject.h"
#include "ui/widgets/GCUtil.h"

void GUIGageBase::OnCreate() { GUtil::UGIsNull(m_SprGage, "m_SprGage"); }

void GUIGageBase::ApplySize(int size, bool useWidth) {
  if (engine::Sprite* gage = m_SprGage.Get()) gage->gameObject()->SetActive(size > 0);
  engine::Widget* w = m_WidgetGage.Get();
  if (!w) return;
  if (useWidth)
    w->SetWidth(size);
  else
    w->SetHeight(size);
}

void GUIGageBase::SetMaxCount(int max, bool useWidth) {
  m_Max = max;
  ApplySize(GCUtil::CalProportion(m_Amount, max, FullSize(useWidth)), useWidth);
}

// Stores neither number, so a later SetMaxCount still works from m_Amount, not from this amount.
void GUIGageBase::UpdateData(int amount, bool useWidth, int max) {
  ApplySize(GCUtil::CalProportion(amount, max, FullSize(useWidth)), useWidth);
}

void GUIGageBase::UpdateData(float amount, bool useWidth, float max) {
  ApplySize(GCUtil::CalProportion(amount, max, FullSize(useWidth)), useWidth);
}
