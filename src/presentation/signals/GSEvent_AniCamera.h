#pragma once
// The payload of the camera-animation signals: the fade, the field of view and
// the two points of the camera work (the camera and what it looks at), each a
// socket of the model or, with socket None, a dummy found by name.

#include "presentation/signals/GSEvent_Base.h"
#include "world/objects/GDummy_Data.h"
#include "world/objects/GSocketInfo.h"

class GSEvent_AniCamera : public GSEvent_Base {
 public:
  float FadeTime = 0;
  float Fov = 45;
  GSocketInfo TargetSocketInfo{Type_Socket::AnimCameraTarget, nullptr};
  GSocketInfo CameraSocketInfo{Type_Socket::AnimCamera, nullptr};
  GDummy_Data TargetDummy;
  GDummy_Data CamDummy;
  G_SEVENT_CLONE(GSEvent_AniCamera)

  BOOST_DESCRIBE_CLASS(GSEvent_AniCamera, (GSEvent_Base),
                       (FadeTime, Fov, TargetSocketInfo, CameraSocketInfo, TargetDummy, CamDummy), (), ())
};
