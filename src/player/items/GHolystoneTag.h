#pragma once
// The text of one column of a holy-stone row in a stone's description, by the
// placeholder's option: seconds, one or two decimals, a percent, or a value of
// the row or of an item-option row the value names.

#include <map>
#include <string>

class GHolystoneTag {
 public:
  // The option names the formatter knows.
  static const std::map<std::string, int>& Options();

  // The column `field` of the row `id` as a float, formatted by `option`;
  // "[Undefined]" for a missing row, "[Wring Field : <field>]" for a column the
  // row does not have, "[Wrong Field : <field>]" for one without a number.
  std::string Format(int id, const std::string& field, const std::string& option) const;
  std::string SetTag(float value, const std::string& option) const;
};
