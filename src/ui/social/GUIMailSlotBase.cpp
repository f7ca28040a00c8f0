/*
 * Keeps the row's own copy of its mail, not the caller's pointer.
 */
#include "ui/social/GUIMailSlotBase.h"

void GUIMailSlotBase::SetInfo(const GMailMessage* data) {
  ResetUI();
  if (data) m_Data = *data;
}

void GUIMailSlotBase::ResetUI() { m_Data.reset(); }
