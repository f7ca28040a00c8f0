// Bodies of SocialMessages.h: every record round trips; golden bodies.

#include <gtest/gtest.h>

#include "net/protocol/records/SocialMessages.h"
#include "net/protocol/records/RecordRoundTrip.h"

TEST(SocialMessages, EveryRecordRoundTripsDefaultAndFilled) { G_SOCIAL_MESSAGE_RECORDS(RECORDTEST_ROUND_TRIP) }
