/*
 * Implements the rotation, matrix, bounds and text functions of the math types. Rotations are
 * quaternions, expected to be of unit length, and most builders end by normalizing; angles are
 * degrees at the interface and radians inside. Matrices are stored column first, as
 * m[column][row], and multiply column vectors, so in a product the right-hand factor acts first.
 * Degenerate input such as a zero axis, parallel vectors or a singular matrix takes its own branch
 * instead of dividing by zero.
 */
#include "engine/Math.h"

#include <cstdio>

namespace engine {

// Needs a unit quaternion: the expansion leaves out the division by the squared length, so another
// length would distort the result.
Vector3 Quaternion::operator*(const Vector3& v) const {
  // v' = q v q^-1, expanded.
  float x2 = x * 2, y2 = y * 2, z2 = z * 2;
  float xx = x * x2, yy = y * y2, zz = z * z2;
  float xy = x * y2, xz = x * z2, yz = y * z2;
  float wx = w * x2, wy = w * y2, wz = w * z2;
  return {(1 - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
          (xy + wz) * v.x + (1 - (xx + zz)) * v.y + (yz - wx) * v.z,
          (xz - wy) * v.x + (yz + wx) * v.y + (1 - (xx + yy)) * v.z};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  Vector3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.0f) return identity();
  // A quaternion stores half the angle: 90 degrees about the up axis gives roughly (0, 0.707, 0,
  // 0.707).
  float h = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  Quaternion qx = AngleAxis(xDeg, Vector3::right());
  Quaternion qy = AngleAxis(yDeg, Vector3::up());
  Quaternion qz = AngleAxis(zDeg, Vector3::forward());
  // The rightmost factor acts first, so a vector is turned about z, then x, then y. eulerAngles
  // relies on this order.
  return qy * qx * qz;
}

// Brings an angle into 0 to 360, with 360 excluded. fmod keeps the sign, so -90 becomes 270;
// values within rounding of 360 become 0 rather than showing as a full turn.
static float WrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 360.0f - 1e-4f) d = 0.0f;
  return d;
}

Vector3 Quaternion::eulerAngles() const {
  Quaternion q = normalized();
  float sinX = 2.0f * (q.w * q.x - q.y * q.z);
  float ex, ey, ez;
  // Within about 0.26 degrees of straight up or down, y and z turn about the same axis and cannot
  // be told apart. The whole turn goes to y: Euler(90, 30, 10) reads back as about (90, 20, 0).
  if (std::fabs(sinX) >= 0.99999f) {
    ex = std::copysign(Mathf::PI / 2.0f, sinX);
    ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    ez = 0.0f;
  } else {
    ex = std::asin(sinX);
    ey = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    ez = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
  }
  return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

// The columns must be unit length and at right angles. Each branch first finds a component that is
// safely far from zero, since s is four times that component and divides the others. A half turn
// about y has trace -1 and takes the m11 branch: s = 4, y = 1, w = 0.
static Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
  // Rotation matrix with columns r, u, f.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  Vector3 r = Vector3::Cross(up, f);
  // `up` runs along the view direction (or is zero), so it cannot fix the roll; take the direct
  // turn from the forward axis.
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
  r = r.normalized();
  // Recomputed because `up` need not be at right angles to `forward`.
  Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = from.normalized(), b = to.normalized();
  float d = Vector3::Dot(a, b);
  if (d >= 1.0f - 1e-6f) return identity();
  // For opposite vectors the cross product vanishes and gives no axis, so any axis at right angles
  // to `a` serves for the half turn. The second try is for `a` lying along the right axis.
  if (d <= -1.0f + 1e-6f) {
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(a, b);
  // (a x b, 1 + a.b) points along the half-angle quaternion, so normalizing suffices without
  // trigonometry. At a right angle both parts have length 1, giving 0.707 each, which is 90
  // degrees.
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  float cosom = Dot(a, b);
  Quaternion e = b;
  // q and -q are the same rotation; flipping one makes the blend take the shorter way.
  if (cosom < 0) {
    cosom = -cosom;
    e = {-b.x, -b.y, -b.z, -b.w};
  }
  float s0, s1;
  // For nearly equal rotations sin(om) approaches zero, so linear weights replace the division.
  if (cosom > 0.9999f) {
    s0 = 1 - t;
    s1 = t;
  } else {
    float om = std::acos(cosom);
    float so = std::sin(om);
    s0 = std::sin((1 - t) * om) / so;
    s1 = std::sin(t * om) / so;
  }
  return Quaternion{a.x * s0 + e.x * s1, a.y * s0 + e.y * s1, a.z * s0 + e.z * s1, a.w * s0 + e.w * s1}.normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  // The same sign flip as in Slerp. The plain blend is cheaper but does not turn at an even speed.
  float sgn = Dot(a, b) < 0 ? -1.0f : 1.0f;
  return Quaternion{a.x + (b.x * sgn - a.x) * t, a.y + (b.y * sgn - a.y) * t, a.z + (b.z * sgn - a.z) * t,
                    a.w + (b.w * sgn - a.w) * t}
      .normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value treats q and -q as equal, and the cap keeps rounding above 1 from making
  // acos return NaN.
  float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  // The dot product is the cosine of half the angle, hence the doubling. Differences below roughly
  // 0.16 degrees report as 0, which lets RotateTowards land exactly on its target.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a step of 30, t is 1/3. A negative step is clamped to 0 by Slerp and
  // stays at `from`.
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
  Matrix4x4 out;
  // The first three columns are the scaled, rotated axes and the fourth is the translation, so a
  // point is scaled, then rotated, then moved.
  Vector3 cx = r * Vector3(s.x, 0, 0), cy = r * Vector3(0, s.y, 0), cz = r * Vector3(0, 0, s.z);
  out.m[0][0] = cx.x; out.m[0][1] = cx.y; out.m[0][2] = cx.z; out.m[0][3] = 0;
  out.m[1][0] = cy.x; out.m[1][1] = cy.y; out.m[1][2] = cy.z; out.m[1][3] = 0;
  out.m[2][0] = cz.x; out.m[2][1] = cz.y; out.m[2][2] = cz.z; out.m[2][3] = 0;
  out.m[3][0] = t.x; out.m[3][1] = t.y; out.m[3][2] = t.z; out.m[3][3] = 1;
  return out;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += m[k][row] * o.m[c][k];
      r.m[c][row] = s;
    }
  return r;
}

// Ignores the bottom row, so it suits affine matrices such as those from TRS; MultiplyPoint also
// handles projections.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
          m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
          m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  Vector3 v = MultiplyPoint3x4(p);
  float w = m[0][3] * p.x + m[1][3] * p.y + m[2][3] * p.z + m[3][3];
  // With w = 0 there is no finite point, so the undivided value is returned.
  return w != 0.0f ? v / w : v;
}

// Leaves out the translation column, as a direction has no position.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
  // Gauss-Jordan on rows; returns all zeros for a singular matrix.
  float a[4][8];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      // The left half starts as this matrix and the right half as the identity; the row steps that
      // reduce the left to the identity turn the right into the inverse.
      a[r][c] = (*this)(r, c);
      a[r][c + 4] = r == c ? 1.0f : 0.0f;
    }
  for (int c = 0; c < 4; ++c) {
    // Taking the largest remaining entry as pivot avoids dividing by a zero or tiny value and
    // limits rounding error.
    int piv = c;
    for (int r = c + 1; r < 4; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[piv][c])) piv = r;
    if (std::fabs(a[piv][c]) < 1e-12f) {
      Matrix4x4 z;
      for (auto& col : z.m)
        for (float& v : col) v = 0;
      return z;
    }
    if (piv != c)
      for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[piv][k]);
    // Copied first, because the loop overwrites a[c][c] while the rest of the row still needs it;
    // `f` below is copied for the same reason.
    float d = a[c][c];
    for (int k = 0; k < 8; ++k) a[c][k] /= d;
    for (int r = 0; r < 4; ++r) {
      if (r == c) continue;
      float f = a[r][c];
      for (int k = 0; k < 8; ++k) a[r][k] -= f * a[c][k];
    }
  }
  Matrix4x4 out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out(r, c) = a[r][c + 4];
  return out;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
  t = Mathf::Clamp01(t);
  const float la = a.magnitude(), lb = b.magnitude();
  // Length and direction are blended separately: lengths 2 and 4 at t = 0.5 give 3, whatever the
  // angle.
  const float length = la + (lb - la) * t;
  // A vector of almost no length has no usable direction, so blend linearly.
  if (la < 1e-6f || lb < 1e-6f) return LerpUnclamped(a, b, t);
  Vector3 na = a / la, nb = b / lb;
  const float cosAngle = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
  const float angle = std::acos(cosAngle);
  if (angle < 1e-6f) return na * length;
  Vector3 axis = Cross(na, nb);
  if (axis.sqrMagnitude() < 1e-12f) {  // opposite: any axis at right angles to a
    axis = Cross(na, Vector3::up());
    if (axis.sqrMagnitude() < 1e-12f) axis = Cross(na, Vector3::right());
  }
  return (Quaternion::AngleAxis(angle * t * Mathf::Rad2Deg, axis) * na) * length;
}

bool Bounds::IntersectRay(const Ray& ray, float* distance) const {
  const Vector3 lo = min(), hi = max();
  // Starting at 0 ignores what lies behind the origin and gives distance 0 when the ray starts
  // inside the box.
  float tmin = 0.0f, tmax = INFINITY;
  for (int i = 0; i < 3; ++i) {
    const float o = ray.origin[i], d = ray.direction[i];
    // Parallel to this pair of faces: the ray either lies between them for its whole length or
    // misses the box.
    if (std::fabs(d) < 1e-12f) {
      if (o < lo[i] || o > hi[i]) return false;
      continue;
    }
    float t1 = (lo[i] - o) / d, t2 = (hi[i] - o) / d;
    if (t1 > t2) std::swap(t1, t2);
    // Keeps the latest entry and the earliest exit over the axes; entering after leaving is a
    // miss. A box from -1 to 1 met from z = -5 along +z gives 4 and 6, so the distance is 4,
    // counted in lengths of `direction`.
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  if (distance) *distance = tmin;
  return true;
}

Bounds Bounds::Transformed(const Matrix4x4& m) const {
  // Centre moved by the matrix; each extent axis contributes |column| × extent.
  Bounds out;
  out.center = m.MultiplyPoint3x4(center);
  for (int row = 0; row < 3; ++row) {
    float e = 0;
    // Without the absolute value, terms of opposite sign would cancel: at 45 degrees about z,
    // extents 1 and 1 need 1.41 on x, not 0.
    for (int col = 0; col < 3; ++col) e += std::fabs(m(row, col)) * extents[col];
    out.extents[row] = e;
  }
  return out;
}

// Formats with fewer than four fields ignore the extra arguments, and text longer than the buffer
// is cut rather than overrunning it.
static std::string Fmt(const char* f, float a, float b, float c = 0, float d = 0) {
  char buf[128];
  std::snprintf(buf, sizeof buf, f, a, b, c, d);
  return buf;
}

std::string ToString(const Vector2& v) { return Fmt("(%.1f, %.1f)", v.x, v.y); }
std::string ToString(const Vector3& v) { return Fmt("(%.1f, %.1f, %.1f)", v.x, v.y, v.z); }
std::string ToString(const Quaternion& q) { return Fmt("(%.1f, %.1f, %.1f, %.1f)", q.x, q.y, q.z, q.w); }
std::string ToString(const Color& c) { return Fmt("RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a); }

}  // namespace engine
