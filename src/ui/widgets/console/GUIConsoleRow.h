#pragma once
// What the console's rows share: the first value of a row is its text, the
// rest are kept in the row's extra values.

#include "core/ObjectArray.h"
#include "engine/widgets/Label.h"
#include "ui/framework/GUIParam.h"

namespace GUIConsoleRow {

inline void Fill(engine::Label* label, ObjectArray& extras, const ObjectArray& Param) {
  if (Param.empty()) return;
  if (label) label->SetText(GUIParam::ToText(Param[0]));
  extras.assign(Param.begin() + 1, Param.end());
}

}  // namespace GUIConsoleRow
