/*
 * Tests rays against boxes, spheres and triangles, finds closest points and decides overlaps,
 * without any shared state. Inputs and results are floats, but the work between runs in doubles to
 * limit rounding error. Ray tests give t in multiples of the direction's length and write the hit
 * only on success; a start inside a box or sphere is a miss. Overlap tests count touching as
 * overlap, and use either a squared distance or a search for a separating axis.
 */
#include "engine/physics/Geometry.h"

#include <cmath>

namespace engine::geometry {

namespace {
struct D3 {
  double x, y, z;
  D3() : x(0), y(0), z(0) {}
  D3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
  D3(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}
  D3 operator+(const D3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  D3 operator-(const D3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  D3 operator*(double s) const { return {x * s, y * s, z * s}; }
  double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  Vector3 F() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
};
double Dot(const D3& a, const D3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
D3 Cross(const D3& a, const D3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vector3 Unit(const D3& v) {
  double m = std::sqrt(Dot(v, v));
  return m > 0 ? (v * (1.0 / m)).F() : Vector3::zero();
}

// Projection radius of a box onto an axis.
double BoxRadius(const OrientedBox& b, const D3& axis) {
  return b.half.x * std::fabs(Dot(D3(b.axis[0]), axis)) + b.half.y * std::fabs(Dot(D3(b.axis[1]), axis)) +
         b.half.z * std::fabs(Dot(D3(b.axis[2]), axis));
}
constexpr double kAxisEpsilon = 1e-12;
}  // namespace

// Slab test: the ray is inside the box between its latest entry and earliest exit over the three
// axes, and the latest entry's axis supplies the normal. From (-3, 0, 0) along +x against a box
// from -1 to 1, x gives entry 2 and exit 4, while y and z are parallel and in range, so t = 2 with
// normal (-1, 0, 0).
bool RayBox(const Vector3& o, const Vector3& d, const Vector3& lo, const Vector3& hi, double maxT, RayHit& hit) {
  // Origin strictly inside: no hit.
  if (o.x > lo.x && o.x < hi.x && o.y > lo.y && o.y < hi.y && o.z > lo.z && o.z < hi.z) return false;
  double tmin = -INFINITY, tmax = INFINITY;
  int enterAxis = -1;
  double enterSign = 0;
  for (int i = 0; i < 3; ++i) {
    const double oi = o[i], di = d[i], l = lo[i], h = hi[i];
    if (std::fabs(di) < 1e-30) {
      if (oi < l || oi > h) return false;
      continue;
    }
    double t1 = (l - oi) / di, t2 = (h - oi) / di;
    double sign = -1.0;  // entering through the low face
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1.0;
    }
    if (t1 > tmin) {
      tmin = t1;
      enterAxis = i;
      enterSign = sign;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  // A negative entry covers boxes behind the ray and starts on a face that head outwards. A start
  // on a face heading inwards enters at 0 and is a hit. The axis stays -1 for a zero direction.
  if (enterAxis < 0 || tmin < 0 || tmin > maxT) return false;
  hit.t = tmin;
  hit.normal = Vector3::zero();
  hit.normal[enterAxis] = static_cast<float>(enterSign);
  return true;
}

// Takes the smaller root of |m + t·d|² = r². Here b is half the usual linear coefficient, which is
// why the discriminant has no factor 4.
bool RaySphere(const Vector3& o, const Vector3& d, const Vector3& center, float radius, double maxT, RayHit& hit) {
  const D3 m = D3(o) - D3(center), dd(d);
  const double a = Dot(dd, dd);
  if (a <= 0) return false;
  const double b = Dot(m, dd), c = Dot(m, m) - double(radius) * radius;
  if (c < 0) return false;  // inside
  if (b > 0) return false;  // outside and pointing away
  const double disc = b * b - a * c;
  if (disc < 0) return false;
  const double t = (-b - std::sqrt(disc)) / a;
  if (t < 0 || t > maxT) return false;
  hit.t = t;
  hit.normal = Unit(m + dd * t);
  return true;
}

// Möller–Trumbore test: the hit point is a + u·(b − a) + v·(c − a), so a has weight 1 − u − v. For
// a = (0, 0, 0), b = (1, 0, 0), c = (0, 1, 0) and a ray from (0.25, 0.25, 1) along −z, det is 1, u
// and v are 0.25 and t is 1.
bool RayTriangle(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, const Vector3& c, double maxT,
                 FaceCull cull, RayHit& hit) {
  const D3 A(a), e1 = D3(b) - A, e2 = D3(c) - A, dd(d);
  const D3 p = Cross(dd, e2);
  const double det = Dot(e1, p);
  // det = −d · (e1 × e2): positive when the ray meets the front face.
  if (std::fabs(det) < 1e-18) return false;
  if ((cull == FaceCull::Back && det < 0) || (cull == FaceCull::Front && det > 0)) return false;
  const double inv = 1.0 / det;
  const D3 s = D3(o) - A;
  const double u = Dot(s, p) * inv;
  if (u < 0.0 || u > 1.0) return false;
  const D3 q = Cross(s, e1);
  const double v = Dot(dd, q) * inv;
  if (v < 0.0 || u + v > 1.0) return false;
  const double t = Dot(e2, q) * inv;
  if (t < 0 || t > maxT) return false;
  hit.t = t;
  D3 n = Cross(e1, e2);
  if (det < 0) n = n * -1.0;  // a back face seen from the ray's side
  hit.normal = Unit(n);
  hit.u = static_cast<float>(u);
  hit.v = static_cast<float>(v);
  return true;
}

Vector3 ClosestPointOnTriangle(const Vector3& pf, const Vector3& af, const Vector3& bf, const Vector3& cf) {
  // Voronoi regions of the triangle (Ericson, Real-Time Collision Detection 5.1.5).
  const D3 p(pf), a(af), b(bf), c(cf);
  const D3 ab = b - a, ac = c - a, ap = p - a;
  const double d1 = Dot(ab, ap), d2 = Dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return af;
  const D3 bp = p - b;
  const double d3 = Dot(ab, bp), d4 = Dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return bf;
  const double vc = d1 * d4 - d3 * d2;
  // On edge ab, d1 − d3 equals |ab|², so the quotient is the fraction along the edge. With a at
  // the origin, b = (4, 0, 0), c = (0, 4, 0) and p = (1, -2, 5), d1 = 4, d3 = -12 and vc = -128,
  // giving 4 / 16 and the point (1, 0, 0).
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return (a + ab * (d1 / (d1 - d3))).F();
  const D3 cp = p - c;
  const double d5 = Dot(ab, cp), d6 = Dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return cf;
  const double vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return (a + ac * (d2 / (d2 - d6))).F();
  const double va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return (b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)))).F();
  // The point projects inside the triangle. Dividing va, vb and vc by their sum turns them into
  // the weights of a, b and c; a's weight is implied by starting from a.
  const double denom = 1.0 / (va + vb + vc);
  return (a + ab * (vb * denom) + ac * (vc * denom)).F();
}

// Needs unit, mutually perpendicular axes, since the offset is clamped along each one separately.
// A point inside the box comes back as itself apart from rounding.
Vector3 ClosestPointOnBox(const Vector3& p, const OrientedBox& box) {
  const D3 d = D3(p) - D3(box.center);
  D3 q(box.center);
  for (int i = 0; i < 3; ++i) {
    double dist = Dot(d, D3(box.axis[i]));
    const double h = box.half[i];
    if (dist > h) dist = h;
    if (dist < -h) dist = -h;
    q = q + D3(box.axis[i]) * dist;
  }
  return q.F();
}

// Tries up to 15 axes: three face axes of each box and nine edge cross products, which catch boxes
// that clear each other edge to edge. The axes need not be unit length, because both sides of the
// comparison scale alike.
bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b) {
  const D3 t = D3(b.center) - D3(a.center);
  auto separated = [&](const D3& axis) {
    if (Dot(axis, axis) < kAxisEpsilon) return false;  // parallel edges: covered by the face axes
    return std::fabs(Dot(t, axis)) > BoxRadius(a, axis) + BoxRadius(b, axis);
  };
  for (int i = 0; i < 3; ++i)
    if (separated(D3(a.axis[i])) || separated(D3(b.axis[i]))) return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (separated(Cross(D3(a.axis[i]), D3(b.axis[j])))) return false;
  return true;
}

bool SphereBoxOverlap(const Vector3& center, float radius, const OrientedBox& box) {
  const D3 d = D3(ClosestPointOnBox(center, box)) - D3(center);
  return Dot(d, d) <= double(radius) * radius;
}

bool SpheresOverlap(const Vector3& c1, float r1, const Vector3& c2, float r2) {
  const D3 d = D3(c1) - D3(c2);
  const double r = double(r1) + r2;
  return Dot(d, d) <= r * r;
}

bool TriangleBoxOverlap(const Vector3& af, const Vector3& bf, const Vector3& cf, const OrientedBox& box) {
  // Separating axes: the box's three axes, the triangle's normal and the nine
  // cross products of box axes with triangle edges.
  const D3 center(box.center);
  // Measuring from the box centre makes the box's projection run from −r to r, so comparing it
  // with the triangle's lo and hi is enough.
  const D3 v[3] = {D3(af) - center, D3(bf) - center, D3(cf) - center};
  const D3 e[3] = {v[1] - v[0], v[2] - v[1], v[0] - v[2]};
  auto separated = [&](const D3& axis) {
    if (Dot(axis, axis) < kAxisEpsilon) return false;
    double p0 = Dot(v[0], axis), p1 = Dot(v[1], axis), p2 = Dot(v[2], axis);
    double lo = std::min({p0, p1, p2}), hi = std::max({p0, p1, p2});
    double r = BoxRadius(box, axis);
    return lo > r || hi < -r;
  };
  for (int i = 0; i < 3; ++i)
    if (separated(D3(box.axis[i]))) return false;
  if (separated(Cross(e[0], e[1]))) return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (separated(Cross(D3(box.axis[i]), e[j]))) return false;
  return true;
}

bool TriangleSphereOverlap(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& center, float radius) {
  const D3 d = D3(ClosestPointOnTriangle(center, a, b, c)) - D3(center);
  return Dot(d, d) <= double(radius) * radius;
}

}  // namespace engine::geometry
