#pragma once
// Connects the client to a stand-in game server the way frame-driven tests
// want it: the socket is read on the main thread (every received message is
// handled inside a frame step, in order), and no ping is sent during a test.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/StandInGameServer.h"

namespace testsupport {

// Connects with session key "session"; succeeds once the server has taken the
// connection and the client's peer reports connected, within ten seconds of
// real time. Pair it with EndMainThreadReads() in TearDown.
::testing::AssertionResult ConnectOnMainThread(engine::Engine& e, StandInGameServer& server);

// Puts socket reads back on the network thread, as every other test expects.
void EndMainThreadReads();

}  // namespace testsupport
