/*
 * Converts between OBJ text and Mesh. Read goes through the text line by line, collecting
 * positions, texture coordinates and normals in separate lists; each face then turns its index
 * triples into shared vertices and triangles, and the mesh is filled at the end. The first bad
 * line ends reading with null and a message, while lines with an unknown keyword are skipped.
 * Write puts out positions, texture coordinates and triangles only.
 */
#include "engine/render/ObjFile.h"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

namespace {
// Limit on distinct corners, which also keeps their numbers within uint32_t.
constexpr size_t kMaxCorners = 1u << 24;

// The carriage return is stripped too, since Read splits at the newline and leaves it on lines
// ending in both.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// The whole word must be a finite number: "1.5x" and "inf" are refused.
bool Float(std::string_view w, float& out) {
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  return ec == std::errc() && p == w.data() + w.size() && std::isfinite(out);
}

// An index from 1 (or negative from the end) into a list of `count`; false when
// it names nothing.
bool Index(std::string_view w, size_t count, size_t& out) {
  long long v = 0;
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  if (ec != std::errc() || p != w.data() + w.size() || v == 0) return false;
  const long long n = static_cast<long long>(count);
  if (v > 0 && v <= n) {
    out = static_cast<size_t>(v - 1);
    return true;
  }
  // With 4 entries, -1 gives 4 - 1 = 3, the last one, and -4 gives 0.
  if (v < 0 && -v <= n) {
    out = static_cast<size_t>(n + v);
    return true;
  }
  return false;
}
}  // namespace

std::shared_ptr<Mesh> ObjFile::Read(std::string_view text, std::string* error) {
  std::vector<Vector3> positions, normals;
  std::vector<Vector2> uvs;
  // A corner is (position, uv, normal); equal corners share one vertex.
  using Corner = std::tuple<size_t, size_t, size_t>;
  std::map<Corner, uint32_t> vertexOf;
  std::vector<Corner> corners;
  std::vector<std::vector<uint32_t>> subMeshes(1);
  bool anyUv = false, anyNormal = false;
  size_t lineNo = 0;
  auto fail = [&](const std::string& why) {
    if (error) *error = "OBJ line " + std::to_string(lineNo) + ": " + why;
    return nullptr;
  };
  size_t at = 0;
  // A last line without a newline ends at text.size(), which puts `at` one past it and stops the
  // loop. Empty text counts as one blank line and yields an empty mesh, not an error.
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = Trim(text.substr(at, end - at));
    at = end + 1;
    ++lineNo;
    if (line.empty() || line.front() == '#') continue;
    auto w = Words(line);
    if (w[0] == "v" || w[0] == "vn") {
      if (w.size() < 4) return fail("expected three numbers");
      Vector3 v;
      if (!Float(w[1], v.x) || !Float(w[2], v.y) || !Float(w[3], v.z)) return fail("not a number");
      (w[0] == "v" ? positions : normals).push_back(v);
    } else if (w[0] == "vt") {
      if (w.size() < 3) return fail("expected two numbers");
      Vector2 v;
      if (!Float(w[1], v.x) || !Float(w[2], v.y)) return fail("not a number");
      uvs.push_back(v);
    } else if (w[0] == "usemtl") {
      // A new sub-mesh starts only once the current one has triangles, so a usemtl before the
      // first face, or several in a row, add none. The material name is not kept.
      if (!subMeshes.back().empty()) subMeshes.emplace_back();
    } else if (w[0] == "f") {
      if (w.size() < 4) return fail("a face needs three corners");
      std::vector<uint32_t> face;
      for (size_t k = 1; k < w.size(); ++k) {
        std::string_view c = w[k];
        std::string_view parts[3];
        int n = 0;
        size_t from = 0;
        while (n < 3) {
          size_t slash = c.find('/', from);
          parts[n++] = c.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from);
          if (slash == std::string_view::npos) break;
          from = slash + 1;
        }
        // SIZE_MAX marks a part that is not given and cannot clash with a real index. "3//5"
        // splits into "3", "" and "5", so it has position 2, no texture coordinate and normal 4.
        size_t p = 0, t = SIZE_MAX, nn = SIZE_MAX;
        // Checked against the entries read so far, so a position must stand before the faces that
        // use it, and negative indices count back from this line.
        if (!Index(parts[0], positions.size(), p)) return fail("a face names a missing position");
        if (n > 1 && !parts[1].empty()) {
          if (!Index(parts[1], uvs.size(), t)) return fail("a face names a missing texture coordinate");
          anyUv = true;
        }
        if (n > 2 && !parts[2].empty()) {
          if (!Index(parts[2], normals.size(), nn)) return fail("a face names a missing normal");
          anyNormal = true;
        }
        Corner key{p, t, nn};
        // A new corner gets the next vertex number; a known one returns the number it already has.
        auto [it, added] = vertexOf.try_emplace(key, static_cast<uint32_t>(corners.size()));
        if (added) {
          if (corners.size() >= kMaxCorners) return fail("too many corners");
          corners.push_back(key);
        }
        face.push_back(it->second);
      }
      // Splits the face into a fan around its first corner: five corners give (0, 1, 2), (0, 2, 3)
      // and (0, 3, 4).
      for (size_t k = 1; k + 1 < face.size(); ++k) {
        auto& sub = subMeshes.back();
        sub.insert(sub.end(), {face[0], face[k], face[k + 1]});
      }
    }
  }
  // A usemtl with no faces after it leaves an empty list at the end.
  if (subMeshes.size() > 1 && subMeshes.back().empty()) subMeshes.pop_back();
  auto mesh = std::make_shared<Mesh>();
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  for (const auto& [p, t, nn] : corners) {
    v.push_back(positions[p]);
    if (anyUv) uv.push_back(t == SIZE_MAX ? Vector2::zero() : uvs[t]);
    if (anyNormal) n.push_back(nn == SIZE_MAX ? Vector3::zero() : normals[nn]);
  }
  // Positions not used by any face still belong to the mesh (a file of points).
  if (corners.empty()) v = positions;
  // Vertices go first because the mesh checks the channels and triangles against their count, and
  // the sub-mesh count must be set before the lists are stored.
  mesh->SetVertices(std::move(v));
  mesh->SetUV(std::move(uv));
  mesh->SetNormals(std::move(n));
  mesh->SetSubMeshCount(static_cast<int>(subMeshes.size()));
  for (size_t i = 0; i < subMeshes.size(); ++i) mesh->SetTriangles(std::move(subMeshes[i]), static_cast<int>(i));
  return mesh;
}

std::string ObjFile::Write(const Mesh& mesh) {
  std::string out;
  // The longest face line, with six ten-digit numbers, takes 68 characters. Nine significant
  // digits are enough to read a float back exactly.
  char buf[96];
  for (const auto& p : mesh.vertices()) {
    std::snprintf(buf, sizeof buf, "v %.9g %.9g %.9g\n", p.x, p.y, p.z);
    out += buf;
  }
  // The uv channel is as long as the vertex list, so one number serves for both in a face.
  const bool uv = !mesh.uv().empty();
  for (const auto& t : mesh.uv()) {
    std::snprintf(buf, sizeof buf, "vt %.9g %.9g\n", t.x, t.y);
    out += buf;
  }
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    // These lines let Read split the sub-meshes again; one without triangles does not come back.
    if (mesh.subMeshCount() > 1) {
      std::snprintf(buf, sizeof buf, "usemtl m%d\n", s);
      out += buf;
    }
    const auto& tris = mesh.GetTriangles(s);
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
      const unsigned a = tris[i] + 1, b = tris[i + 1] + 1, c = tris[i + 2] + 1;
      if (uv) std::snprintf(buf, sizeof buf, "f %u/%u %u/%u %u/%u\n", a, a, b, b, c, c);
      else std::snprintf(buf, sizeof buf, "f %u %u %u\n", a, b, c);
      out += buf;
    }
  }
  return out;
}

}  // namespace engine
