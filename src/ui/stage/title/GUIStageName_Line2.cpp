#include "ui/stage/title/GUIStageName_Line2.h"

#include "ui/widgets/GUIKavraFont.h"

void GUIStageName_Line2::onShow(const ObjectArray& Param) {
  BeginBanner(Param);
  if (GUIKavraFont* l = ModeName.Get()) l->SetText(TextAt(Param, 1));
  if (GUIKavraFont* l = FieldName.Get()) l->SetText(TextAt(Param, 2));
}
