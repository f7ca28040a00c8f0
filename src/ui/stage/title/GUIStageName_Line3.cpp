/*
 * After BeginBanner, fills the three labels from Param entries 1 to 3, skipping a label that is
 * unset.
 */
#include "ui/stage/title/GUIStageName_Line3.h"

#include "ui/widgets/GUIKavraFont.h"

void GUIStageName_Line3::onShow(const ObjectArray& Param) {
  BeginBanner(Param);
  if (GUIKavraFont* l = ModeName.Get()) l->SetText(TextAt(Param, 1));
  if (GUIKavraFont* l = FieldName.Get()) l->SetText(TextAt(Param, 2));
  if (GUIKavraFont* l = SubName.Get()) l->SetText(TextAt(Param, 3));
}
