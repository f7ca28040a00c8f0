#pragma once
// Fixed values shared by the windows, the cameras and the world.

#include <string_view>

namespace GGameConst {

// Field of view of the camera while it rides a camera animation, degrees.
inline constexpr float AnimationCameraFov = 33.0f;
// Tag of the trigger volumes that carry a camera path.
inline constexpr std::string_view CameraGroupTagName = "CameraGroup";
// Tag of the NPC trigger volumes.
inline constexpr std::string_view NpcTriggerTagName = "TriggerMenu";
// Layer of the background trigger volumes.
inline constexpr std::string_view BgTriggerLayerName = "BG_Trigger";
// Folder prefixes of the effect and environment shader names.
inline constexpr std::string_view FxShaderName = "Tulvo/FX/";
inline constexpr std::string_view EnvShaderName = "Tulvo/Environment/";

}  // namespace GGameConst
