#pragma once
// The head-ups over characters: one overlay window (GUIWndHeadup) holds them,
// recycled from the window manager's pool, under one parent per kind. The
// characters ask for one by kind and sub-kind (Show), bind it (Create) and
// give it back (Hide); every game mode opens the overlay when it preloads its
// interface (PreLoadUI).

#include <cstdint>

#include "core/GSingletoneByClass.h"
#include "world/Type_HeadupUI.h"

namespace engine {
class GameObject;
}

class GHeadupUIMgr : public GSingletoneByClass<GHeadupUIMgr> {
 public:
  using Type_HeadupUI = ::Type_HeadupUI;

  void PreLoadUI();
  // A head-up object of the kind (the monster type for enemies, the NPC type
  // for NPCs, 0 for players); the overlay is made, unopened, when it does not
  // exist yet. Null for another kind or a missing template.
  engine::GameObject* Show(Type_HeadupUI type, int32_t subType);
  // Back to the pool; nothing for null or before the overlay exists.
  void Hide(engine::GameObject* obj);
};
