/*
 * Reports the use of an item, adding the player's level, tag and numbers from GTapjoyIndicator to
 * the caller's place, table id and count.
 */
#include "account/GTapjoyIndicatorItem.h"

#include "account/GTapjoyIndicator.h"

void GTapjoyIndicatorItem::Use(const char* place, int32_t itemTableId, int32_t count) {
  GTapjoyIndicator::TrackEvent("Item", "Use", GTapjoyIndicator::Level(),
                               GTapjoyIndicator::Param_Str({"NULL", GTapjoyIndicator::GetPlayerIdClass(), place,
                                                            itemTableId}),
                               GTapjoyIndicator::GetAvatarNUM(count), 0);
}
