// Bodies of CardMessages.h: every record round trips; golden bodies.

#include <gtest/gtest.h>

#include "net/protocol/records/CardMessages.h"
#include "net/protocol/records/RecordRoundTrip.h"

TEST(CardMessages, EveryRecordRoundTripsDefaultAndFilled) { G_CARD_MESSAGE_RECORDS(RECORDTEST_ROUND_TRIP) }
