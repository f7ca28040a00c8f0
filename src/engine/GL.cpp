/*
 * Keeps immediate-mode drawing and gizmo lines as data that can be read back. Matrix, pass and
 * colour calls change the current state; Begin copies matrix and pass into a new batch, and
 * Vertex3 adds points to it. Both records belong to the current engine's service state.
 */
#include "engine/GL.h"

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/Time.h"

namespace engine {

namespace {
struct GLState {
  Matrix4x4 current;
  std::vector<Matrix4x4> stack;
  engine::Color color = engine::Color::white();
  std::string shaderName;
  int pass = -1;
  bool open = false;
  std::vector<GLBatch> batches;
  int64_t frame = -1;  // the frame the batches were drawn in
};
GLState& S() { return Engine::CurrentServiceState<GLState>(); }

struct GizmoState {
  engine::Color color = engine::Color::white();
  std::vector<GizmoLine> lines;
  int64_t frame = -1;
};
GizmoState& G() { return Engine::CurrentServiceState<GizmoState>(); }

// What is drawn is redrawn every frame: the first drawing of a new frame drops
// the record of the earlier one, so the record does not grow with the run.
template <class State, class List>
void StartFrameRecord(State& s, List& list) {
  const int64_t frame = Time::frameCount();
  // Later drawing in the same frame appends: with frame 7 stored, a Begin in frame 7 keeps the
  // batches and one in frame 8 empties them first.
  if (s.frame == frame) return;
  s.frame = frame;
  list.clear();
}

}  // namespace

void GL::PushMatrix() { S().stack.push_back(S().current); }
void GL::PopMatrix() {
  auto& s = S();
  if (s.stack.empty()) return;
  s.current = s.stack.back();
  s.stack.pop_back();
}
void GL::LoadIdentity() { S().current = Matrix4x4::identity(); }
// The new matrix goes on the right, so it acts on a point before what is already there: after a
// translation and then a scale, points are scaled first and moved second.
void GL::MultMatrix(const Matrix4x4& m) { S().current = S().current * m; }
const Matrix4x4& GL::modelview() { return S().current; }
int GL::matrixDepth() { return static_cast<int>(S().stack.size()); }

void GL::Begin(int mode) {
  auto& s = S();
  StartFrameRecord(s, s.batches);
  GLBatch b;
  b.mode = mode;
  // A copy, so a PopMatrix or MultMatrix after Begin leaves this batch as it was.
  b.matrix = s.current;
  b.shaderName = s.shaderName;
  b.pass = s.pass;
  s.batches.push_back(std::move(b));
  s.open = true;
}

void GL::End() { S().open = false; }
void GL::Color(const engine::Color& c) { S().color = c; }

void GL::Vertex3(float x, float y, float z) {
  auto& s = S();
  if (!s.open) return;  // a vertex outside Begin/End draws nothing
  // The colour is stored per vertex, so a Color call between two vertices affects the later one
  // and not the earlier.
  s.batches.back().vertices.push_back({{x, y, z}, s.color});
}

const std::vector<GLBatch>& GL::batches() { return S().batches; }
void GL::ClearBatches() { S().batches.clear(); }

void GL::SetPass(const Material& material, int pass) {
  auto& s = S();
  s.shaderName = material.shader() ? material.shader()->name() : std::string();
  s.pass = pass;
}

engine::Color Gizmos::color() { return G().color; }
void Gizmos::SetColor(const engine::Color& c) { G().color = c; }
void Gizmos::DrawLine(const Vector3& from, const Vector3& to) {
  auto& g = G();
  StartFrameRecord(g, g.lines);
  g.lines.push_back({from, to, g.color});
}
const std::vector<GizmoLine>& Gizmos::lines() { return G().lines; }
void Gizmos::ClearLines() { G().lines.clear(); }

}  // namespace engine
