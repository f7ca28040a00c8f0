#pragma once
// Names of the engine's 3D enumerations for object templates ("wrapMode":
// "Loop"). Include only in the .cpp files that read templates: it pulls in
// Boost.Describe.

#include <boost/describe/enum.hpp>

#include "engine/Camera.h"
#include "engine/anim/Animation.h"
#include "engine/anim/CameraPath.h"
#include "engine/render/Renderer.h"

namespace engine {

BOOST_DESCRIBE_ENUM(WrapMode, Default, Once, Loop, PingPong, ClampForever)
BOOST_DESCRIBE_ENUM(AnimationCullingType, AlwaysAnimate, BasedOnRenderers)
BOOST_DESCRIBE_ENUM(PathInterpolation, Linear, CatmullRom)
BOOST_DESCRIBE_ENUM(ShadowCastingMode, Off, On, TwoSided, ShadowsOnly)
BOOST_DESCRIBE_ENUM(DepthTextureMode, None, Depth, DepthNormals, MotionVectors)

}  // namespace engine
