#pragma once
// A progress callback over a sub-range of 0..1: Output(f) clamps f to 0..1 and
// passes min + f * (max - min) on.

#include <functional>
#include <memory>

class GProgressPrint {
 public:
  using _Func = std::function<void(GProgressPrint* print, float val)>;

  explicit GProgressPrint(_Func func) : m_Func(std::move(func)) {}
  GProgressPrint(_Func func, float min, float max) : m_Func(std::move(func)), m_Min(min), m_Max(max) {}

  void Output(float factor);
  // A printer with the same callback over steps start..end of the range cut
  // into `splitMax` equal steps; none unless splitMax > 0.
  std::shared_ptr<GProgressPrint> Split(float start, float end, float splitMax) const;

  float GetMin() const { return m_Min; }
  float GetMax() const { return m_Max; }

 private:
  _Func m_Func;
  float m_Min = 0.0f;
  float m_Max = 1.0f;
};
