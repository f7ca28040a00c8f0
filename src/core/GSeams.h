#pragma once
// The resets of the process-wide hooks: the interfaces a lower layer owns and
// a higher one binds, registries, the testing callbacks. Each subsystem adds
// its own at start-up (AddReset), so that a test starts from none of them;
// the core names none of them. `GSeams::Reset()`, which the test fixture's
// teardown calls, runs them on the main thread.
//
// A lower layer that must call up owns a narrow typed interface beside its
// use, and the higher layer binds it at start-up (docs/cpp-rules.md, "Seams");
// its binding's reset is added here.

class GSeams {
 public:
  // Drops the core's own hooks, then runs the resets the subsystems added, in
  // the order they were added.
  static void Reset();
  // Adds a reset of a process-wide hook a subsystem keeps; adding the same
  // function again changes nothing. The list outlives Reset.
  static void AddReset(void (*reset)());
};
