// Bodies of ItemMessages.h: every record round trips; golden bodies.

#include <gtest/gtest.h>

#include "net/protocol/records/ItemMessages.h"
#include "net/protocol/records/RecordRoundTrip.h"

TEST(ItemMessages, EveryRecordRoundTripsDefaultAndFilled) { G_ITEM_MESSAGE_RECORDS(RECORDTEST_ROUND_TRIP) }
