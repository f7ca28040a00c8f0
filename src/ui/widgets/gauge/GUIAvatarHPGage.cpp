/*
 * Passes each amount to the base bar, then writes the same numbers, unclamped, as text if a label
 * is set.
 */
#include "ui/widgets/gauge/GUIAvatarHPGage.h"

#include "core/GFormat.h"
#include "core/GUtil_Scene.h"

void GUIAvatarHPGage::OnCreate() {
  GUIGageBase::OnCreate();
  GUtil::UGIsNull(m_GText, "m_GText");
}

void GUIAvatarHPGage::UpdateData(int amount, bool useWidth, int max) {
  GUIGageBase::UpdateData(amount, useWidth, max);
  if (GUIKavraFont* text = m_GText.Get()) text->SetText(GFormat::Format("{0} / {1}", amount, max));
}
