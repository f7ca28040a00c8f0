/*
 * Puts the title's first line into the single label, if set.
 */
#include "ui/stage/title/GUIStageName_Line1.h"

#include "startup/GStartupWindows.h"
#include "ui/widgets/GUIKavraFont.h"

void GUIStageName_Line1::SetLines(const StageTitleArgs& title) {
  if (GUIKavraFont* l = Label.Get()) l->SetText(title.line1);
}
