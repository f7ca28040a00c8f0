// The main of every test program: what the client's main does before anything
// else, then the tests.

#include <gtest/gtest.h>

#include "engine/WebRequest.h"

int main(int argc, char** argv) {
  engine::SkipUnusedTlsStartUp();  // before any thread starts
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
