// build_navmesh: builds a stored navigation mesh from a triangle mesh file.
//
//   build_navmesh --input FIELD.obj --output FIELD.nav
//                 [--cell-size 0.3] [--cell-height 0.2] [--agent-height 2]
//                 [--agent-radius 0.5] [--agent-climb 0.9] [--agent-slope 45]
//                 [--tile-size 48] [--region-min 8] [--region-merge 20]
//                 [--link SX,SY,SZ,EX,EY,EZ[,RADIUS[,BIDIRECTIONAL[,AREA[,FLAGS]]]]]...
//
// The input is an OBJ file in the engine's axes (y up); the output is the
// engine's stored form (engine/nav/NavMeshData.h), written whole or not at all.
// A link is an off-mesh connection (a jump, a ladder) from S to E.

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/File.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/ObjFile.h"

namespace {

// Succeeds only when the whole text is one number: from_chars stops at the first character it
// cannot use, so the end pointer must reach the end of the text. "0.3" passes; "0.3m", " 0.3" and
// an empty text fail.
bool ReadNumber(const std::string& text, float& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}
// The whole-number form. For "48.5" the parse stops at the point, so 48 is already in out when
// false comes back; callers must not use out after a failure.
bool ReadNumber(const std::string& text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Fields count by position, so an optional one can be given only with all those before it: setting
// the area means writing radius and direction too. A false return can leave link partly filled,
// and main drops it then.
bool ParseLink(const std::string& text, engine::NavOffMeshLink& link) {
  std::vector<std::string> parts;
  std::stringstream ss(text);
  for (std::string p; std::getline(ss, p, ',');) parts.push_back(p);
  if (parts.size() < 6 || parts.size() > 10) return false;
  float v[6];
  for (int i = 0; i < 6; ++i)
    if (!ReadNumber(parts[static_cast<size_t>(i)], v[i])) return false;
  link.start = {v[0], v[1], v[2]};
  link.end = {v[3], v[4], v[5]};
  int n = 0;
  // Fields left out keep the values the link came in with.
  if (parts.size() > 6 && !ReadNumber(parts[6], link.radius)) return false;
  if (parts.size() > 7) {
    // Only 0 and 1 are accepted, so a mistyped field such as 10 is refused instead of counting as
    // true.
    if (!ReadNumber(parts[7], n) || (n != 0 && n != 1)) return false;
    link.bidirectional = n == 1;
  }
  if (parts.size() > 8) {
    // The range is checked on the int, before the cast: 256 narrowed to eight bits would turn into
    // area 0 unnoticed.
    if (!ReadNumber(parts[8], n) || n < 0 || n > 63) return false;
    link.area = static_cast<uint8_t>(n);
  }
  if (parts.size() > 9) {
    if (!ReadNumber(parts[9], n) || n < 0 || n > 0xffff) return false;
    link.flags = static_cast<uint16_t>(n);
  }
  return true;
}

// Returns the exit code so that main can leave with "return Usage(...)". 2 marks a bad command
// line; failures in reading, building or writing return 1.
int Usage(const std::string& why) {
  std::cerr << "build_navmesh: " << why << "\n"
            << "usage: build_navmesh --input FIELD.obj --output FIELD.nav [--cell-size S] [--cell-height S]\n"
            << "       [--agent-height H] [--agent-radius R] [--agent-climb C] [--agent-slope DEG]\n"
            << "       [--tile-size VOXELS] [--region-min VOXELS] [--region-merge VOXELS]\n"
            << "       [--link SX,SY,SZ,EX,EY,EZ[,RADIUS[,BIDIRECTIONAL[,AREA[,FLAGS]]]]]...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string input, output;
  engine::NavMeshSettings settings;
  std::vector<engine::NavOffMeshLink> links;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Must come before the check for a following value, since --help is the one option that takes
    // none.
    if (a == "--help") return Usage("builds a navigation mesh");
    if (i + 1 >= argc) return Usage("missing value after " + a);
    // The next argument is taken as the value whatever it starts with, so a link from a negative
    // coordinate, "--link -4,0,2,...", works.
    const std::string v = argv[++i];
    struct FloatOption {
      const char* name;
      float* target;
    };
    // The tables point into settings, so a parsed value lands there directly and an option not
    // given keeps its default. A repeated option overwrites the earlier value, while each --link
    // adds one more link.
    const FloatOption floats[] = {{"--cell-size", &settings.cellSize},       {"--cell-height", &settings.cellHeight},
                                  {"--agent-height", &settings.agentHeight}, {"--agent-radius", &settings.agentRadius},
                                  {"--agent-climb", &settings.agentMaxClimb}, {"--agent-slope", &settings.agentMaxSlope}};
    struct IntOption {
      const char* name;
      int* target;
    };
    const IntOption ints[] = {{"--tile-size", &settings.tileSize},
                              {"--region-min", &settings.regionMinSize},
                              {"--region-merge", &settings.regionMergeSize}};
    bool known = false;
    for (const auto& f : floats)
      if (a == f.name) {
        if (!ReadNumber(v, *f.target)) return Usage(a + " needs a number, got " + v);
        known = true;
      }
    for (const auto& n : ints)
      if (a == n.name) {
        if (!ReadNumber(v, *n.target)) return Usage(a + " needs a whole number, got " + v);
        known = true;
      }
    if (known) continue;
    if (a == "--input") {
      input = v;
    } else if (a == "--output") {
      output = v;
    } else if (a == "--link") {
      engine::NavOffMeshLink link;
      if (!ParseLink(v, link)) return Usage("--link needs SX,SY,SZ,EX,EY,EZ[,RADIUS[,0|1[,AREA[,FLAGS]]]], got " + v);
      links.push_back(link);
    } else {
      return Usage("unknown option " + a);
    }
  }
  if (input.empty() || output.empty()) return Usage("--input and --output are needed");

  const auto text = engine::File::ReadAllBytes(input);
  if (!text) {
    std::cerr << "build_navmesh: cannot read " << input << "\n";
    return 1;
  }
  std::string error;
  auto mesh = engine::ObjFile::Read(*text, &error);
  if (!mesh) {
    std::cerr << "build_navmesh: " << input << ": " << error << "\n";
    return 1;
  }
  engine::NavMeshBuildInput build{mesh->vertices(), mesh->triangles(), links};
  auto data = engine::NavMeshBuilder::Build(build, settings, &error);
  if (!data) {
    std::cerr << "build_navmesh: " << error << "\n";
    return 1;
  }
  // Reached only after the build succeeded, so an earlier failure leaves an existing output file
  // as it was.
  if (!engine::File::WriteAllBytesAtomic(output, data->Serialize())) {
    std::cerr << "build_navmesh: cannot write " << output << "\n";
    return 1;
  }
  std::cout << output << ": " << data->tiles.size() << " tiles\n";
  return 0;
}
