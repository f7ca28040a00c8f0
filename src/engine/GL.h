#pragma once
// Immediate-mode drawing of lines and polygons (debug shapes). Nothing is drawn:
// every primitive between Begin and End is recorded as a batch with the model
// matrix, the pass and the vertices in force, for inspection. As on a screen,
// the drawing of a frame replaces that of the frames before: the record holds
// the batches of the last frame anything was drawn in.
//
//   mat->SetPass(0);
//   GL::PushMatrix(); GL::MultMatrix(m);
//   GL::Begin(GL::LINES); GL::Color(c); GL::Vertex3(0, 0, 0); GL::Vertex3(1, 0, 0); GL::End();
//   GL::PopMatrix();

#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Material;

struct GLVertex {
  Vector3 position;  // as given, before the model matrix
  Color color;
};

struct GLBatch {
  int mode = 0;            // GL::LINES, GL::QUADS, ...
  Matrix4x4 matrix;        // the model matrix at Begin
  std::string shaderName;  // of the pass set before Begin ("" when none)
  int pass = -1;
  std::vector<GLVertex> vertices;

  Vector3 WorldPosition(size_t i) const { return matrix.MultiplyPoint3x4(vertices[i].position); }
};

class GL {
 public:
  static constexpr int LINES = 1;
  static constexpr int LINE_STRIP = 2;
  static constexpr int TRIANGLES = 4;
  static constexpr int TRIANGLE_STRIP = 5;
  static constexpr int QUADS = 7;

  static void PushMatrix();
  // Pops the matrix pushed last; a pop without a push is ignored.
  static void PopMatrix();
  static void LoadIdentity();
  static void MultMatrix(const Matrix4x4& m);
  static const Matrix4x4& modelview();

  // Starts a batch; a Begin inside an open batch closes that one first.
  static void Begin(int mode);
  static void End();
  static void Color(const engine::Color& c);
  static void Vertex3(float x, float y, float z);
  static void Vertex(const Vector3& v) { Vertex3(v.x, v.y, v.z); }

  // The batches of the last frame that drew, oldest first.
  static const std::vector<GLBatch>& batches();
  static void ClearBatches();
  static int matrixDepth();

 private:
  friend class Material;
  static void SetPass(const Material& material, int pass);
};

// Lines through the authoring editor's gizmos, recorded the same way (those of
// the last frame that drew).
struct GizmoLine {
  Vector3 from, to;
  engine::Color color;
};

class Gizmos {
 public:
  static engine::Color color();
  static void SetColor(const engine::Color& c);
  static void DrawLine(const Vector3& from, const Vector3& to);
  static void DrawRay(const Vector3& from, const Vector3& direction) { DrawLine(from, from + direction); }

  static const std::vector<GizmoLine>& lines();
  static void ClearLines();
};

}  // namespace engine
