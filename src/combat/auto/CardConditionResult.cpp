/*
 * Builds the enum's table from the header's own value list.
 */
#include "combat/auto/CardConditionResult.h"

G_ENUM_TABLE(CardConditionResult, G_CARD_CONDITION_RESULT_VALUES)
