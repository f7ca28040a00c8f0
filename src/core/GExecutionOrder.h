#pragma once
// The order in which the client's per-frame managers run in Update and
// LateUpdate: lower first. Every other behaviour runs at 0, after them, in the
// order it was added. The list stands here in one piece so that the frame reads
// in one place; a manager class takes its value as
//   static constexpr int kExecutionOrder = GExecutionOrder::GameTime;
// and the engine applies it when the component is made. Network messages come
// before all of these, in the frame's PostedActions phase.

namespace GExecutionOrder {

// GTime: the game's own clock and time scale, before anything reads them.
inline constexpr int GameTime = -1000;
// GTimeScheduler: the periodic jobs of the frame.
inline constexpr int Scheduler = -900;
// GAutoReconnectMgr: the reconnection's wait, right after the network.
inline constexpr int Reconnection = -800;
// GAssetBundleMgr, GPrefabAsyncLoaderMgr: downloads and loads that tasks wait on.
inline constexpr int AssetLoading = -700;
// GMainModeMgr: the current game mode's per-frame work, after the loads it
// waits on and before the windows.
inline constexpr int GameMode = -600;
// GUIMgr: the shown windows' per-frame hooks, before the world and combat (0).
inline constexpr int Windows = -500;
// GTweenerMgr, then GProjectileMgr: the projectiles' flights move after the
// world's objects (0) have moved, and the projectiles read the flights' ends
// in the same frame.
inline constexpr int Flights = 400;
inline constexpr int Projectiles = 410;
// GEffectMgr: frees the effects whose clocks ran out, after every effect (at 0)
// has stepped its clock in this frame.
inline constexpr int EffectExpiry = 500;
// GUIFxMgr: places the interface effects on their widgets in LateUpdate, after
// every other late update has placed the widgets and after the effect clocks,
// before the game camera.
inline constexpr int InterfaceEffects = 900;
// GGameCameraManager: places the camera in LateUpdate after every other
// LateUpdate, on the frame's final positions.
inline constexpr int GameCamera = 1000;
// GNpcPopupButtonEvent: an NPC's button stands on the screen point of its head
// as the game camera, just placed, shows it.
inline constexpr int HeadButtons = 1050;
// GUI3dRenderCamera: a window picture's camera, placed after the game camera
// (its mirror mode copies a scene camera).
inline constexpr int WindowPictureCamera = 1100;

}  // namespace GExecutionOrder
