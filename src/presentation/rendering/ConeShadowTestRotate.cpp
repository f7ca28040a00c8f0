/*
 * Scales the turn by frame time, so the speed does not depend on frame rate.
 */
#include "presentation/rendering/ConeShadowTestRotate.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void ConeShadowTestRotate::Update() { transform()->Rotate({0, rotationSpeed * engine::Time::deltaTime(), 0}); }
