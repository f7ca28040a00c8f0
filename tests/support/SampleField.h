#pragma once
// The sample field in a test engine: copies its scene (data/Scenes) and its
// built navigation mesh into the test's data folder, names the field layers,
// registers the field components and loads the scene "Field_Sample": a 40 x
// 40 ground on "BG_Collision_Land", a wall on "BG_Collision_Wall" across x
// 19.5..20.5 from z 0 to 28 (the passage lies at z 28..40), a portal at
// (36, 0, 36) for portal row 1, and four sectors of 20 x 20, one per quarter.

#include <string>

namespace testsupport {

// False (with a test failure) when a file is missing or the scene does not load.
bool LoadSampleField();
// The path of the built navigation mesh.
std::string SampleFieldNavPath();

}  // namespace testsupport
