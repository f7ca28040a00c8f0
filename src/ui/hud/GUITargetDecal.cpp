/*
 * Writes the mark's label if one is set; SetNumber must follow enabling, because OnEnable
 * overwrites the text.
 */
#include "ui/hud/GUITargetDecal.h"

#include <string>

#include "ui/widgets/GUIKavraFont.h"

void GUITargetDecal::OnEnable() {
  if (GUIKavraFont* label = Label.Get()) label->SetText(" ");
}

void GUITargetDecal::SetNumber(int32_t number) {
  if (GUIKavraFont* label = Label.Get()) label->SetText(std::to_string(number));
}
