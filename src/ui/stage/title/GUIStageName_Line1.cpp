#include "ui/stage/title/GUIStageName_Line1.h"

#include "ui/widgets/GUIKavraFont.h"

void GUIStageName_Line1::onShow(const ObjectArray& Param) {
  BeginBanner(Param);
  if (GUIKavraFont* l = Label.Get()) l->SetText(TextAt(Param, 1));
}
