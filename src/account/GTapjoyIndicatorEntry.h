#pragma once
// The analytics events of entering a battle field (the server's LOAD_FIELD):
// five "Battle" events named by the field's mode text, telling the stage, the
// party, the equipment and the default deck. Only adventure, raid, train, PvP,
// arena and weekday fields send them.

#include <cstdint>
#include <optional>
#include <string>

class DBC_Field;

class GTapjoyIndicatorEntry {
 public:
  GTapjoyIndicatorEntry() = delete;
  static constexpr const char* EMPTY = "NULL";

  static void Indicate(uint32_t instanceId, const DBC_Field& field);

  // The name of a field's events: "모험(<scenario>)" for an adventure field,
  // "도전(...)" for the challenge fields; none for any other field type.
  static std::optional<std::string> ModeText(const DBC_Field& field);
  // The development name of the field's battle difficulty; "NULL" (logged) when
  // the difficulty has no row.
  static std::string DifficultyName(const DBC_Field& field);
};
