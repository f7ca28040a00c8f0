// Bodies of QuestMessages.h: every record round trips; golden bodies.

#include <gtest/gtest.h>

#include "net/protocol/records/QuestMessages.h"
#include "net/protocol/records/RecordRoundTrip.h"

TEST(QuestMessages, EveryRecordRoundTripsDefaultAndFilled) { G_QUEST_MESSAGE_RECORDS(RECORDTEST_ROUND_TRIP) }
