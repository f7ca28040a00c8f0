#pragma once
// The position record of all messages: a world position and a facing angle in
// degrees (0 to 360, from +z turning towards +x; 0 where only a place counts).

#include <boost/describe/class.hpp>

#include "engine/Math.h"
#include "core/codec/ProtoJson.h"

struct GPosition {
  float X = 0;
  float Y = 0;
  float Z = 0;
  float Heading = 0;

  GPosition() = default;
  GPosition(float x, float y, float z) : X(x), Y(y), Z(z) {}
  GPosition(float x, float y, float z, float heading) : X(x), Y(y), Z(z), Heading(heading) {}

  // The place; the heading is dropped.
  operator engine::Vector3() const { return engine::Vector3(X, Y, Z); }

  friend bool operator==(const GPosition&, const GPosition&) = default;
};
BOOST_DESCRIBE_STRUCT(GPosition, (), (X, Y, Z, Heading))
