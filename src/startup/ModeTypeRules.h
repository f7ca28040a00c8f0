#pragma once
// The game modes that the master data's field kinds lead to, beside the rules
// of the master-data enumerations (masterdata/enumtables/TypeRules.h). Pure
// functions of their arguments; they log nothing.

#include <optional>

#include "masterdata/enumtables/TypeRules.h"
#include "masterdata/types/Type_Field.h"
#include "masterdata/types/Type_Loading.h"
#include "startup/eModeType.h"

namespace TypeRules {

// The game mode the client changes into when the server loads a field of this
// kind; nullopt for kinds without a mode of their own (the caller warns
// "{0} is not support." and stays in its mode).
std::optional<eModeType> ModeTypeOfField(Type_Field fieldType);

// The loading page of a change into `newMode`: the scenario page for character
// selection, otherwise the page of the kind of field being entered (the tip
// page when there is none).
Type_Loading LoadingTypeOfModeChange(eModeType newMode, std::optional<Type_Field> fieldType);

}  // namespace TypeRules
