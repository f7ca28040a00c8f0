#pragma once
// The text of one spell tag of a card description: a column of the spell row
// (plus the card's addition) written by the tag's option, or the name of the
// aura, school, minion or monster row the value names. Misses give a visible
// marker and a warning; a text column that is no number throws
// std::invalid_argument, which GScriptTagFormat turns into the raw description.

#include <map>
#include <string>

class GSpellTag {
 public:
  enum class eOption { Float1, Float2, Dmg2Percent, Percent, Second, Meter, Aura_AuraName, Type_School_Name,
                       Minion_Name, Monster_LocalizationName };

  // The option names, matched exactly (built on first use).
  static const std::map<std::string, eOption>& Options();

  static std::string Format(int id, const std::string& field, const std::string& option, float addition);
  static std::string SetTag(float value, const std::string& option, float addition);
};
