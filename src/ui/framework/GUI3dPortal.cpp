/*
 * Creation passes the object data straight to GUI3dObject::Create and returns its result.
 */
#include "ui/framework/GUI3dPortal.h"

bool GUI3dPortal::Create(const std::shared_ptr<GObjectData>& objectData) { return GUI3dObject::Create(objectData); }
