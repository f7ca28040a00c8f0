// Bodies of GuildMessages.h: every record round trips; golden bodies.

#include <gtest/gtest.h>

#include "net/protocol/records/GuildMessages.h"
#include "net/protocol/records/RecordRoundTrip.h"

TEST(GuildMessages, EveryRecordRoundTripsDefaultAndFilled) { G_GUILD_MESSAGE_RECORDS(RECORDTEST_ROUND_TRIP) }
