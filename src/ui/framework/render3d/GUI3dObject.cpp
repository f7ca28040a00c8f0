/*
 * Passes creation straight to GObject and returns its answer unchanged.
 */
#include "ui/framework/render3d/GUI3dObject.h"

bool GUI3dObject::Create(const std::shared_ptr<GObjectData>& objectData) { return GObject::Create(objectData); }
