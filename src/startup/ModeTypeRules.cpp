/*
 * Maps a field kind to the game mode it is played in, and a mode change to its loading page,
 * without keeping any state.
 */
#include "startup/ModeTypeRules.h"

namespace TypeRules {

std::optional<eModeType> ModeTypeOfField(Type_Field fieldType) {
  switch (fieldType) {
    case Type_Field::WorldField: return eModeType::OpenField;
    case Type_Field::BattleField: return eModeType::BattleField;
    case Type_Field::RaidField: return eModeType::RaidField;
    case Type_Field::TrainField: return eModeType::TrainField;
    case Type_Field::PVPField: return eModeType::PVPField;
    case Type_Field::ArenaField: return eModeType::ArenaField;
    case Type_Field::WeekdayField: return eModeType::WeekdayField;
    default: return std::nullopt;
  }
}

Type_Loading LoadingTypeOfModeChange(eModeType newMode, std::optional<Type_Field> fieldType) {
  // The mode is tested before the field kind, so CharacterSelect gets ScenarioLoading even when a
  // field kind is passed along.
  if (newMode == eModeType::CharacterSelect) return Type_Loading::ScenarioLoading;
  if (!fieldType) return Type_Loading::Tiploading;
  return LoadingTypeOfField(*fieldType);
}

}  // namespace TypeRules
