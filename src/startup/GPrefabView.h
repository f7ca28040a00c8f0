#pragma once
// The view of one window template that a scene-information component keeps.

#include <boost/describe/class.hpp>

#include <string>

#include "engine/GameObject.h"

struct GPrefabView {
  std::string PrefabName;
  bool CurIsShow = false;
  bool PrevIsShow = false;
  std::string PrefabGroupName;
  std::string Depth;
  bool IsKeep = false;
  bool CanPileup = false;
  engine::Ref<engine::GameObject> Obj;
};
BOOST_DESCRIBE_STRUCT(GPrefabView, (), (PrefabName, CurIsShow, PrevIsShow, PrefabGroupName, Depth, IsKeep, CanPileup, Obj))
