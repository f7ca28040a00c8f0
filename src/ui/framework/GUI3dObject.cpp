/*
 * Creation passes the object data straight to GObject::Create and returns its result.
 */
#include "ui/framework/GUI3dObject.h"

bool GUI3dObject::Create(const std::shared_ptr<GObjectData>& objectData) { return GObject::Create(objectData); }
