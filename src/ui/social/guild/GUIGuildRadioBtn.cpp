/*
 * Both touches and the starting value go through Set, so Initialize already calls the callback
 * once, and the callback runs before the halves change their look.
 */
#include "ui/social/guild/GUIGuildRadioBtn.h"

#include "ui/widgets/button/GUIButtonSwap.h"

void GUIGuildRadioBtn::Initialize(bool initValue, std::function<void(bool)> callback) {
  ClickEvent = std::move(callback);
  if (initValue) OnTrue();
  else OnFalse();
}

void GUIGuildRadioBtn::OnTrue() { Set(true); }

void GUIGuildRadioBtn::OnFalse() { Set(false); }

void GUIGuildRadioBtn::Set(bool value) {
  if (ClickEvent) ClickEvent(value);
  if (GUIButtonSwap* t = True.Get()) t->SetOn(value);
  if (GUIButtonSwap* f = False.Get()) f->SetOn(!value);
}
