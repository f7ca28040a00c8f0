/*
 * Creates the portal through the base object alone, adding no step of its own.
 */
#include "ui/framework/render3d/GUI3dPortal.h"

bool GUI3dPortal::Create(const std::shared_ptr<GObjectData>& objectData) { return GUI3dObject::Create(objectData); }
