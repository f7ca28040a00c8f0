#pragma once
// Keeps its object at a side, a corner or the centre of the interface camera's
// screen area, moved by an offset in fractions of that area. It places the
// object when it wakes, on every activation and on the first frame after each
// activation.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

class GUIAnchor : public engine::Behaviour {
 public:
  enum class ESide : int32_t {
    BottomLeft = 0,
    Left = 1,
    TopLeft = 2,
    Top = 3,
    TopRight = 4,
    Right = 5,
    BottomRight = 6,
    Bottom = 7,
    Center = 8,
  };

  ESide Side = ESide::Center;
  engine::Vector2 m_RelativeOffset{0, 0};
  BOOST_DESCRIBE_CLASS(GUIAnchor, (), (Side, m_RelativeOffset), (), ())

  engine::Rect m_Rect;
  bool m_Start = false;

  void UpdatePosition();

  void Awake() override { UpdatePosition(); }
  void OnEnable() override {
    m_Start = false;
    UpdatePosition();
  }
  void Update() override {
    if (m_Start) return;
    m_Start = true;
    UpdatePosition();
  }
};
