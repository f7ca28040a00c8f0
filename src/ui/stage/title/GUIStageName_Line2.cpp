/*
 * Puts line1 into ModeName and line2 into FieldName, skipping a label that is unset.
 */
#include "ui/stage/title/GUIStageName_Line2.h"

#include "startup/GStartupWindows.h"
#include "ui/widgets/GUIKavraFont.h"

void GUIStageName_Line2::SetLines(const StageTitleArgs& title) {
  if (GUIKavraFont* l = ModeName.Get()) l->SetText(title.line1);
  if (GUIKavraFont* l = FieldName.Get()) l->SetText(title.line2);
}
