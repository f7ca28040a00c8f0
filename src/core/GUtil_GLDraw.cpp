/*
 * Draws debug shapes in two ways: as immediate-mode vertices and as gizmo lines. The positioned GL
 * shapes start with BeginShape, which selects the shared material and pushes a transform, then
 * emit vertices around the origin and pop the transform again. The box overloads build on each
 * other: the positioned one calls the coloured one, which opens the quad batch and calls the one
 * that only emits corners. The gizmo shapes use no pushed transform and work out their end points
 * themselves.
 */
#include "core/GUtil_GLDraw.h"

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/GL.h"

using engine::GL;
using engine::Vector3;

namespace {

// Lets the engine's per-run state hold the material, so that it is not a static that outlives a
// run.
struct ShapeMaterial {
  std::shared_ptr<engine::Material> m_DefaultShapeMat;
};

// The points of a horizontal circle around the origin at 0, 0.2, 0.4 ... radians.
std::vector<Vector3> CirclePoints(float radius) {
  std::vector<Vector3> points;
  // Gives 32 points, the last at 6.2 radians, so the closing side (about 0.08 radians) is shorter
  // than the others.
  for (float theta = 0.0f; theta < 2.0f * engine::Mathf::PI; theta += 0.2f)
    points.emplace_back(std::cos(theta) * radius, 0.0f, std::sin(theta) * radius);
  return points;
}

// Leaves a matrix pushed: each caller must end with GL::PopMatrix, or its transform would stay on
// for whatever is drawn next.
void BeginShape(const Vector3& position, const engine::Quaternion& rotation) {
  GUtil_GLDraw::DefaultShapeMat()->SetPass(0);
  GL::PushMatrix();
  GL::MultMatrix(engine::Matrix4x4::TRS(position, rotation, Vector3::one()));
}

}  // namespace

std::shared_ptr<engine::Material> GUtil_GLDraw::DefaultShapeMat() {
  // A reference, so that the assignment below stores the new material for later calls.
  auto& slot = engine::Engine::CurrentServiceState<ShapeMaterial>().m_DefaultShapeMat;
  if (!slot) {
    auto shader = engine::Shader::Find("Particles/Alpha Blended");
    shader->hideFlags = engine::HideFlags::HideAndDontSave;
    slot = std::make_shared<engine::Material>(shader);
    slot->hideFlags = engine::HideFlags::HideAndDontSave;
  }
  return slot;
}

void GUtil_GLDraw::DrawBox(float minx, float miny, float minz, float maxx, float maxy, float maxz, engine::Color color) {
  GL::Begin(GL::QUADS);
  GL::Color(color);
  DrawBox(minx, miny, minz, maxx, maxy, maxz);
  GL::End();
}

void GUtil_GLDraw::DrawBox(Vector3 position, engine::Quaternion rotation, float minx, float miny, float minz,
                           float maxx, float maxy, float maxz, engine::Color color) {
  BeginShape(position, rotation);
  // The bounds are relative to `position`, since the pushed transform is applied to every corner.
  DrawBox(minx, miny, minz, maxx, maxy, maxz, color);
  GL::PopMatrix();
}

// Must be called between GL::Begin(GL::QUADS) and GL::End. The corners of each face follow its
// outline, and all six faces wind the same way seen from outside; a changed order would cross a
// quad over itself or turn it to face inwards.
void GUtil_GLDraw::DrawBox(float minx, float miny, float minz, float maxx, float maxy, float maxz) {
  // bottom, top, front, back, left, right
  GL::Vertex3(minx, miny, minz); GL::Vertex3(maxx, miny, minz); GL::Vertex3(maxx, miny, maxz); GL::Vertex3(minx, miny, maxz);
  GL::Vertex3(minx, maxy, minz); GL::Vertex3(minx, maxy, maxz); GL::Vertex3(maxx, maxy, maxz); GL::Vertex3(maxx, maxy, minz);
  GL::Vertex3(minx, miny, minz); GL::Vertex3(minx, maxy, minz); GL::Vertex3(maxx, maxy, minz); GL::Vertex3(maxx, miny, minz);
  GL::Vertex3(minx, miny, maxz); GL::Vertex3(maxx, miny, maxz); GL::Vertex3(maxx, maxy, maxz); GL::Vertex3(minx, maxy, maxz);
  GL::Vertex3(minx, miny, minz); GL::Vertex3(minx, miny, maxz); GL::Vertex3(minx, maxy, maxz); GL::Vertex3(minx, maxy, minz);
  GL::Vertex3(maxx, miny, minz); GL::Vertex3(maxx, maxy, minz); GL::Vertex3(maxx, maxy, maxz); GL::Vertex3(maxx, miny, maxz);
}

void GUtil_GLDraw::DrawBoxLine(float minx, float miny, float minz, float maxx, float maxy, float maxz,
                               engine::Color color) {
  GL::Begin(GL::LINES);
  GL::Color(color);
  auto edge = [](float x0, float y0, float z0, float x1, float y1, float z1) {
    GL::Vertex3(x0, y0, z0);
    GL::Vertex3(x1, y1, z1);
  };
  // Each ring ends at the corner where it began: 2 x 4 edges here and 4 uprights below make the
  // twelve.
  for (float y : {miny, maxy}) {  // the bottom and the top rings
    edge(minx, y, minz, maxx, y, minz);
    edge(maxx, y, minz, maxx, y, maxz);
    edge(maxx, y, maxz, minx, y, maxz);
    edge(minx, y, maxz, minx, y, minz);
  }
  for (float x : {minx, maxx})  // the four uprights
    for (float z : {minz, maxz}) edge(x, miny, z, x, maxy, z);
  GL::End();
}

void GUtil_GLDraw::DrawCircle(Vector3 position, engine::Color color, float radius) {
  BeginShape(position, engine::Quaternion::identity());
  GL::Begin(GL::LINES);
  GL::Color(color);
  std::vector<Vector3> points = CirclePoints(radius);
  for (size_t i = 0; i < points.size(); ++i) {
    GL::Vertex(points[i]);
    // Lines take vertices in pairs, so each point is sent twice, as an end and as a start; the
    // modulo joins point 31 back to point 0.
    GL::Vertex(points[(i + 1) % points.size()]);
  }
  GL::End();
  GL::PopMatrix();
}

void GUtil_GLDraw::GizmoDrawCircle(Vector3 position, engine::Color color, float radius) {
  engine::Gizmos::SetColor(color);
  std::vector<Vector3> points = CirclePoints(radius);
  // No transform is pushed here, so the position is added to both ends of each line.
  for (size_t i = 0; i < points.size(); ++i)
    engine::Gizmos::DrawLine(position + points[i], position + points[(i + 1) % points.size()]);
}

void GUtil_GLDraw::ForGizmo(Vector3 pos, Vector3 direction, engine::Color color, float arrowHeadLength,
                            float arrowHeadAngle) {
  engine::Gizmos::SetColor(color);
  engine::Gizmos::DrawRay(pos, direction);
  engine::Quaternion look = engine::Quaternion::LookRotation(direction);
  // Turning by 180 degrees plus or minus the head angle points the head rays back from the tip:
  // 200 and 160 degrees for the default 20. They are rotated unit vectors, so the head's length
  // does not depend on that of `direction`.
  Vector3 right = look * engine::Quaternion::Euler(0, 180 + arrowHeadAngle, 0) * Vector3::forward();
  Vector3 left = look * engine::Quaternion::Euler(0, 180 - arrowHeadAngle, 0) * Vector3::forward();
  engine::Gizmos::DrawRay(pos + direction, right * arrowHeadLength);
  engine::Gizmos::DrawRay(pos + direction, left * arrowHeadLength);
}

void GUtil_GLDraw::DrawCylinder(Vector3 position, engine::Color color, float radius, float height) {
  BeginShape(position, engine::Quaternion::identity());
  GL::Begin(GL::TRIANGLE_STRIP);
  GL::Color(color);
  // Runs to 20 inclusive: the 21st bottom and top pair lies at the full turn, on the first one,
  // and closes the last of the 20 panels.
  for (int i = 0; i <= 20; ++i) {
    float a = static_cast<float>(i) / 20.0f * 2.0f * engine::Mathf::PI;
    GL::Vertex3(std::cos(a) * radius, 0.0f, std::sin(a) * radius);
    GL::Vertex3(std::cos(a) * radius, height, std::sin(a) * radius);
  }
  GL::End();
  GL::PopMatrix();
}
