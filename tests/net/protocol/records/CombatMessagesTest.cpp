// Bodies of CombatMessages.h: every record round trips; golden bodies.

#include <gtest/gtest.h>

#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/records/RecordRoundTrip.h"

TEST(CombatMessages, EveryRecordRoundTripsDefaultAndFilled) { G_COMBAT_MESSAGE_RECORDS(RECORDTEST_ROUND_TRIP) }
