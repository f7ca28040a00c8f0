#pragma once
// A portal model in a window: always the interface resource "BF_Potal_A",
// chosen by the object model for a game-object id.

#include "ui/framework/render3d/GUI3dObject.h"

class GUI3dPortal : public GUI3dObject {
 public:
  bool Create(const std::shared_ptr<GObjectData>& objectData) override;
};
