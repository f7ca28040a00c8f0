/*
 * Turns one numeric column of a holy-stone row into description text. Format finds the row and
 * column and rejects what is missing or textual, then SetTag lets the option decide whether the
 * number is scaled, rounded or used as the id of another row. Failed lookups return a visible
 * placeholder text and log a warning.
 */
#include "player/items/GHolystoneTag.h"

#include <cmath>

#include "core/GFormat.h"
#include "core/GLog.h"
#include "masterdata/enumtables/DBC_Type_ItemOption.h"
#include "masterdata/tables/DBC_Item_HolyStone.h"

namespace {

// The nearest whole number, halves to the even neighbour.
int WholeNumber(float value) { return static_cast<int>(std::nearbyint(static_cast<double>(value))); }

std::string FloatText(float value) { return GFormat::Format("{0}", value); }

std::string UndefinedHolystone(const std::string& option) {
  GLog::LogWarning("HolystoneTable Error");
  return GFormat::Format("[Undefined]Tag1 : Holystone, Tag3 : {0}", option);
}

}  // namespace

// The numbers are the case labels of SetTag, so both must change together.
const std::map<std::string, int>& GHolystoneTag::Options() {
  static const std::map<std::string, int> options = {
      {"Second", 0},        {"Float1", 1},        {"Float2", 2},          {"Dmg2Percent", 3}, {"OptionValue01", 4},
      {"OptionValue02", 5}, {"Type_ItemOption", 6}, {"Dmg01", 7},         {"Type_Ability", 8}};
  return options;
}

std::string GHolystoneTag::Format(int id, const std::string& field, const std::string& option) const {
  const DBC_Item_HolyStone* row = DBC_Item_HolyStone::GetById(id);
  if (!row) {
    GLog::LogWarning("HolystoneTable is not found. ID-{0}", id);
    return "[Undefined]";
  }
  std::optional<DBC_PropertyValue> value = row->GetValueByName(field);
  if (!value) {
    GLog::LogWarning("Property is wrong");
    return GFormat::Format("[Wring Field : {0}]", field);
  }
  // The options all work on a number, so a text column cannot go further.
  if (value->isText) {
    GLog::LogWarning("Property is wrong");
    return GFormat::Format("[Wrong Field : {0}]", field);
  }
  return SetTag(value->number, option);
}

std::string GHolystoneTag::SetTag(float value, const std::string& option) const {
  auto found = Options().find(option);
  // An unknown option, the empty one included, becomes -1 and prints the plain number.
  const int kind = found == Options().end() ? -1 : found->second;
  switch (kind) {
    // Divides by a thousand: 1500 prints as 1.5.
    case 0: return GFormat::Format("{0:F1}", value / 1000.0f);
    case 1: return GFormat::Format("{0:F1}", value);
    case 2: return GFormat::Format("{0:F2}", value);
    // Multiplies by ten before rounding: 12.5 prints as 125, while 0.25 becomes 2.5 and prints as
    // 2.
    case 3: return GFormat::Format("{0}", WholeNumber(value * 10.0f));
    case 4:
    case 5:
    case 7: {
      // Here the column's value is itself a holy-stone id: 205 reads row 205 and prints that row's
      // column, not one of the row Format started from.
      const DBC_Item_HolyStone* row = DBC_Item_HolyStone::GetById(WholeNumber(value));
      if (!row) return UndefinedHolystone(option);
      if (kind == 4) return GFormat::Format("{0}", row->OptionValue01);
      if (kind == 5) return FloatText(row->OptionValue02);
      return GFormat::Format("{0}", row->Dmg01);
    }
    case 6: {
      const DBC_Type_ItemOption* row = DBC_Type_ItemOption::GetById(WholeNumber(value));
      if (!row) {
        GLog::LogWarning("ItemOption Error");
        return GFormat::Format("[Undefined]Tag1 : ItemOption, Tag3 : {0}", option);
      }
      return row->Name();
    }
    case 8: {
      // The same lookup as option 6; only the text and warning for a missing row differ.
      const DBC_Type_ItemOption* row = DBC_Type_ItemOption::GetById(WholeNumber(value));
      return row ? row->Name() : UndefinedHolystone(option);
    }
    default: return FloatText(value);
  }
}
