#pragma once
// The component of portrait templates: a portrait slot hands it its data.
// Subclasses (the player, monster and NPC info slots) belong to the windows
// that show them.

#include <boost/describe/class.hpp>

#include <string>

#include <cstdint>
#include <string_view>
#include "core/ObjectArray.h"
#include "engine/Component.h"

class GUIPrefab_Base : public engine::Behaviour {
 public:
enum class eType : int32_t {
    Face_Player_SmallSquare = 0,
    Face_Player_SmallCircle = 1,
    Face_Player_Medium = 2,
    Face_Player_Big = 3,
    Face_Mob_SmallSquare = 4,
    Face_Mob_MiddleSquare = 5,
    Face_Mob_SmallCircle = 6,
    Face_Mob_MiddleCircle = 7,
    Face_Mob_Medium = 8,
    Face_Mob_BigCircle = 9,
    Face_Npc_SmallSquare = 10,
    Face_Npc_MiddleSquare = 11,
    Face_Npc_BigSquare = 12,
  };
  enum class eFigure : int32_t { Circle = 0, Rect = 1 };
  // The enumerator's name ("Face_Npc_BigSquare"); empty for a value without one.
  static std::string_view TypeName(eType type);

  std::string m_CurPath;

  virtual void UpdateData(const ObjectArray& /*data*/) {}
  virtual void Clear() {}
  BOOST_DESCRIBE_CLASS(GUIPrefab_Base, (), (m_CurPath), (), ())
};
