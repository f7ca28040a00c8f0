// Bodies of LoginMessages.h: every record round trips; golden bodies.

#include <gtest/gtest.h>

#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/RecordRoundTrip.h"

TEST(LoginMessages, EveryRecordRoundTripsDefaultAndFilled) { G_LOGIN_MESSAGE_RECORDS(RECORDTEST_ROUND_TRIP) }
