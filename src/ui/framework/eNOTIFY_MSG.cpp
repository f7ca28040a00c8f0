/*
 * Supplies the names of the notification kinds as a table; the unnamed parameter only selects the
 * overload for this enum. The rows are written by hand, so a new kind needs one here too.
 */
#include "ui/framework/eNOTIFY_MSG.h"

std::span<const EnumNameEntry> EnumNameEntries(eNOTIFY_MSG) noexcept {
  // Static, because the returned span points into it.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(eNOTIFY_MSG, Select),     G_ENUM_ENTRY(eNOTIFY_MSG, Press),
      G_ENUM_ENTRY(eNOTIFY_MSG, Click),      G_ENUM_ENTRY(eNOTIFY_MSG, DoubleClick),
      G_ENUM_ENTRY(eNOTIFY_MSG, ToolTip),    G_ENUM_ENTRY(eNOTIFY_MSG, Key),
      G_ENUM_ENTRY(eNOTIFY_MSG, Drop),       G_ENUM_ENTRY(eNOTIFY_MSG, Drag),
      G_ENUM_ENTRY(eNOTIFY_MSG, DragStart),  G_ENUM_ENTRY(eNOTIFY_MSG, DragOver),
      G_ENUM_ENTRY(eNOTIFY_MSG, DragOut),    G_ENUM_ENTRY(eNOTIFY_MSG, DragEnd),
      G_ENUM_ENTRY(eNOTIFY_MSG, Change),     G_ENUM_ENTRY(eNOTIFY_MSG, ChangeSelectedTabItem),
      G_ENUM_ENTRY(eNOTIFY_MSG, Max),
  };
  return kEntries;
}
