/*
 * Reads one column of a spell row as a number and writes it in the form the option asks for.
 * Format finds the row and the column and turns misses into marker text. SetTag then either
 * formats the value plus the bonus, or takes the value as a row id and returns that row's name.
 */
#include "cards/collection/GSpellTag.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "core/GFormat.h"
#include "core/GLog.h"
#include "masterdata/enumtables/DBC_Type_School.h"
#include "masterdata/tables/DBC_Monster.h"
#include "masterdata/tables/DBC_Spell.h"
#include "masterdata/tables/DBC_Spell_Aura.h"
#include "masterdata/tables/DBC_Spell_Minion.h"

namespace {

constexpr const char* kNoRow = "<테이블값 없음>";

// The nearest id, halves to the even neighbour; none outside the id range.
std::optional<int32_t> RowId(float value) {
  const double rounded = std::nearbyint(static_cast<double>(value));
  // Negated so that NaN, which fails both comparisons, also gives no id. The range must be tested
  // before the cast, which is undefined for values that do not fit.
  if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max()))
    return std::nullopt;
  return static_cast<int32_t>(rounded);
}

template <class Row>
const Row* FindRow(float value) {
  std::optional<int32_t> id = RowId(value);
  return id ? Row::GetById(*id) : nullptr;
}

std::string NoRow(const char* warning) {
  GLog::LogWarning(warning);
  return kNoRow;
}

// A text column read as a decimal number; anything else is a fault of the data.
float TextNumber(const std::string& text, const std::string& field) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && *begin == ' ') ++begin;
  while (end > begin && end[-1] == ' ') --end;
  // std::from_chars accepts a leading minus but no plus.
  if (begin < end && *begin == '+') ++begin;
  float value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // The test on ptr rejects trailing text: "12abc" parses as 12 but stops at the a.
  if (ec != std::errc() || ptr != end || begin == end)
    throw std::invalid_argument("the spell column " + field + " holds no number: " + text);
  return value;
}

}  // namespace

const std::map<std::string, GSpellTag::eOption>& GSpellTag::Options() {
  static const std::map<std::string, eOption> options = {
      {"Float1", eOption::Float1},
      {"Float2", eOption::Float2},
      {"Dmg2Percent", eOption::Dmg2Percent},
      {"Percent", eOption::Percent},
      {"Second", eOption::Second},
      {"Meter", eOption::Meter},
      {"Aura_AuraName", eOption::Aura_AuraName},
      {"Type_School_Name", eOption::Type_School_Name},
      {"Minion_Name", eOption::Minion_Name},
      {"Monster_LocalizationName", eOption::Monster_LocalizationName}};
  return options;
}

std::string GSpellTag::Format(int id, const std::string& field, const std::string& option, float addition) {
  const DBC_Spell* row = DBC_Spell::GetById(id);
  if (!row) {
    GLog::LogWarning("This Spell's TableID :{0} is Wrong or MDB spell is Wrong", id);
    return "[ Undefined ]";
  }
  std::optional<DBC_PropertyValue> value = DBC_PropertyByName(DBC_Spell::Schema(), row, field);
  // An empty text column counts as missing and gets the marker; one holding only spaces passes
  // this test and makes TextNumber throw.
  if (!value || (value->isText && value->text.empty())) {
    GLog::LogWarning("Property is wrong");
    return GFormat::Format("[Wrong Field : {0}]", field);
  }
  const float number = value->isText ? TextNumber(value->text, field) : value->number;
  return SetTag(number, option, addition);
}

std::string GSpellTag::SetTag(float value, const std::string& option, float addition) {
  // Only the number options use the sum. The name options look up the bare value, so a bonus
  // cannot move them to another row.
  const float sum = value + addition;
  auto found = Options().find(option);
  // An unknown or empty option is no error: the sum is written without special formatting.
  if (found == Options().end()) return GFormat::Format("{0}", sum);
  switch (found->second) {
    case eOption::Float1:
    case eOption::Meter: return GFormat::Format("{0:F1}", sum);
    case eOption::Float2: return GFormat::Format("{0:F2}", sum);
    // Rounded before formatting, with halves going to the even neighbour: 0.25 becomes 2.5 and
    // shows 2, while 0.75 becomes 7.5 and shows 8.
    case eOption::Dmg2Percent: return GFormat::Format("{0:F0}", std::nearbyint(static_cast<double>(sum * 10.0f)));
    case eOption::Percent: return GFormat::Format("{0}", sum);
    // The bonus is added before the division, so it counts in the column's unit: 1500 plus 500
    // shows 2.0.
    case eOption::Second: return GFormat::Format("{0:F1}", sum / 1000.0f);
    case eOption::Aura_AuraName: {
      const DBC_Spell_Aura* aura = FindRow<DBC_Spell_Aura>(value);
      return aura ? aura->AuraName() : NoRow("Aura DBC is Wrong or Id is wrong");
    }
    case eOption::Type_School_Name: {
      const DBC_Type_School* school = FindRow<DBC_Type_School>(value);
      return school ? school->Name() : NoRow("Type_School_ID is Wrong or Id is wrong");
    }
    case eOption::Minion_Name: {
      const DBC_Spell_Minion* minion = FindRow<DBC_Spell_Minion>(value);
      return minion ? minion->Name : NoRow("MDB_Minion_ID is Wrong or Id is wrong");
    }
    case eOption::Monster_LocalizationName: {
      const DBC_Monster* monster = FindRow<DBC_Monster>(value);
      return monster ? monster->DevName : NoRow("MDB_Monster_ID is Wrong or Id is wrong");
    }
  }
  return GFormat::Format("{0}", sum);
}
