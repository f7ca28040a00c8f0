#pragma once
// What the client's world holds after any messages of a server, checked by the
// targets that drive the world (a failed check stops the run, so that libFuzzer
// keeps the input): every unit's HP within 0 and its maximum (no upper bound
// while it has none), every object of the object manager alive and found under
// its own id, and every living unit in the object manager.

namespace fuzzsupport {

void CheckWorldHolds();

}  // namespace fuzzsupport
