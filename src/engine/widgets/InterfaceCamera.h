#pragma once
// Marks the camera of its object as a camera that draws the interface and takes
// its touches (see InterfaceInput.h for the dispatch). The static members are
// the toolkit's input state in the running engine: the global listener lists,
// the selected object, the world point of the last touch hit and whether a text
// input has the keyboard focus.

#include <boost/describe/class.hpp>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/widgets/InterfaceInput.h"

namespace engine {

class InterfaceCamera : public Behaviour {
 public:
  // Layers whose colliders take touches: -1 for the layers the camera draws.
  int eventReceiverMask = -1;
  // Screen pixels a touch moves before it drags.
  float dragThreshold = 10.0f;
  // Seconds a touch rests on an object before its tooltip shows.
  float tooltipDelay = 1.0f;
  // Seconds within which a second click on the same object is a double click.
  float doubleClickTime = 0.35f;
  BOOST_DESCRIBE_CLASS(InterfaceCamera, (), (eventReceiverMask, dragThreshold, tooltipDelay, doubleClickTime), (), ())

  // The camera of this object, or null.
  Camera* camera() const { return GetComponent<Camera>(); }
  int receiverMask() const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Rect pixelRect() const;
  bool orthographic() const;

  // The camera of the first enabled interface camera on an object active in the
  // loaded scenes (hierarchy order), or null.
  static Camera* Current();

  static InterfaceListeners& listeners();
  static GameObject* selectedObject();
  // Deselects the old object (Select(false)) and selects the new one (Select(true)).
  static void SetSelectedObject(GameObject* go);
  static Vector3 lastWorldPosition();
  static bool inputHasFocus();
  static const InterfaceTouch* currentTouch();
  static bool Raycast(Vector2 screen, InterfaceHit& hit);

  // The distance in front of a camera at which one unit of an object scaled by
  // `localZScale` covers one pixel of a view `pixelHeight` pixels high:
  // (pixelHeight / 2) / tan(fieldOfView / 2) x localZScale.
  static float PixelPerfectDepth(const Camera& camera, float pixelHeight, float localZScale = 1.0f);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
