#pragma once
// Immediate-mode debug shapes: boxes, box edges, circles and cylinders through
// the engine's line and polygon drawing, arrows and circles through the editor's
// gizmo lines. Nothing in the game draws with them; they are for developers.

#include <memory>

#include "engine/render/Material.h"
#include "engine/Math.h"

class GUtil_GLDraw {
 public:
  // The material of the shapes (alpha-blended, kept out of the editor and out of
  // saved scenes), made on the first call; one per engine run.
  static std::shared_ptr<engine::Material> DefaultShapeMat();

  // The six faces of the box as quads, with the caller's material and transform.
  static void DrawBox(float minx, float miny, float minz, float maxx, float maxy, float maxz, engine::Color color);
  // The same box moved and turned (scale 1), with the shape material.
  static void DrawBox(engine::Vector3 position, engine::Quaternion rotation, float minx, float miny, float minz,
                      float maxx, float maxy, float maxz, engine::Color color);
  // Only the 24 corner points of the six faces, for a quad batch the caller opened.
  static void DrawBox(float minx, float miny, float minz, float maxx, float maxy, float maxz);
  // The twelve edges of the box as lines, with the caller's material and transform.
  static void DrawBoxLine(float minx, float miny, float minz, float maxx, float maxy, float maxz, engine::Color color);
  // A horizontal circle (x-z plane) through the points at 0, 0.2, 0.4 ... radians,
  // closed back to the first, with the shape material.
  static void DrawCircle(engine::Vector3 position, engine::Color color, float radius);
  // The same circle through the gizmo lines.
  static void GizmoDrawCircle(engine::Vector3 position, engine::Color color, float radius);
  // An arrow through the gizmo lines: the ray and two head rays at its tip.
  static void ForGizmo(engine::Vector3 pos, engine::Vector3 direction, engine::Color color,
                       float arrowHeadLength = 0.25f, float arrowHeadAngle = 20.0f);
  // The side of a vertical cylinder standing at `position`, as a triangle strip.
  static void DrawCylinder(engine::Vector3 position, engine::Color color, float radius, float height);
};
