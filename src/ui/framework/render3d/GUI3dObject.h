#pragma once
// The base of the 3D models that windows show (see GUI3dObjectList): world
// objects of the same object model as the field, made for one window's
// picture, never registered with the world's object manager, and telling the
// object model through its type tests that they are interface models.

#include "world/objects/GObject.h"

class GUI3dObject : public GObject {
 public:
  bool Create(const std::shared_ptr<GObjectData>& objectData) override;
};
