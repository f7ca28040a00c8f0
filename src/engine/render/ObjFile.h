#pragma once
// Triangle meshes in the plain-text OBJ form: "v x y z" positions, "vt u v"
// texture coordinates, "vn x y z" normals and "f a b c ..." faces (indices from
// 1, negative from the end, "a/t/n" forms). Faces of more than three corners are
// split into fans; "usemtl" starts a new sub-mesh. Other lines are ignored.
// Coordinates are taken as they stand, in the engine's axes; faces wind
// clockwise seen from the front.
//
// Parsing is strict about what it uses: a face naming a missing position,
// texture coordinate or normal, a number that does not read, or a mesh over 16
// million corners fails with the line number.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Mesh;

class ObjFile {
 public:
  static std::shared_ptr<Mesh> Read(std::string_view text, std::string* error);
  // Positions, texture coordinates when present, and each sub-mesh's triangles.
  static std::string Write(const Mesh& mesh);
};

}  // namespace engine
