#pragma once
// A window template as scene tools describe it. The three enumerations belong
// to the window framework, which defines them.

#include <cstdint>

#include "engine/GameObject.h"

enum class PrefabName : int;
enum class PrefabGroup : int;
enum class UIDepth : int;

struct GPrefabInfo {
  engine::Ref<engine::GameObject> Obj;
  PrefabName prefabName{};
  PrefabGroup prefabGroup{};
  UIDepth depth{};
  bool isKeep = false;
  bool canPileup = false;
};
