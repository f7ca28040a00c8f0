// Bodies of StageMessages.h: every record round trips; golden bodies.

#include <gtest/gtest.h>

#include "net/protocol/records/StageMessages.h"
#include "net/protocol/records/RecordRoundTrip.h"

TEST(StageMessages, EveryRecordRoundTripsDefaultAndFilled) { G_STAGE_MESSAGE_RECORDS(RECORDTEST_ROUND_TRIP) }
