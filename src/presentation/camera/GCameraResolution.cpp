/*
 * Get answers from the cached reference, then from a search of the scene, and creates an object as
 * the last resort. SetResolution first gives the cameras the full viewport and then shrinks it on
 * one axis, so calling it again does not shrink the picture twice.
 */
#include "presentation/camera/GCameraResolution.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"

GCameraResolution* GCameraResolution::Get() {
  if (GCameraResolution* known = s_Instance.Get(); known && !known->IsDestroying()) return known;
  GCameraResolution* found = engine::GameObject::FindObjectOfType<GCameraResolution>();
  if (!found) found = engine::GameObject::Create("GCameraResolution")->AddComponent<GCameraResolution>();
  s_Instance.Reset(found);
  return found;
}

void GCameraResolution::Start() {
  engine::Screen::SetAutorotateToLandscapeLeft(true);
  engine::Screen::SetAutorotateToLandscapeRight(true);
  engine::Screen::SetOrientation(engine::ScreenOrientation::AutoRotation);
}

void GCameraResolution::SetResolution() {
  const std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
  for (engine::Camera* camera : cameras) {
    camera->SetAspect(kAspect);
    camera->rect = engine::Rect(0, 0, 1, 1);
  }
  // Counting in sixteenths and ninths makes w and h equal exactly at 16:9.
  const float w = static_cast<float>(engine::Screen::width()) / 16.0f;
  const float h = static_cast<float>(engine::Screen::height()) / 9.0f;
  if (w > h) {
    // On 2400x1080, w is 150 and h is 120: the inset is 0.1 and the scale 0.8, a picture 1920
    // wide.
    const float inset = (w - h) * 0.5f / w;
    const float scale = 1.0f - 2.0f * inset;
    for (engine::Camera* camera : cameras) {
      camera->rect.x = inset + scale * camera->rect.x;
      camera->rect.width = scale * camera->rect.width;
    }
  } else if (w < h) {
    // On 1600x1200 the inset is 0.125 and the scale 0.75, a picture 900 high.
    const float inset = (h - w) * 0.5f / h;
    const float scale = 1.0f - 2.0f * inset;
    for (engine::Camera* camera : cameras) {
      camera->rect.y = inset + scale * camera->rect.y;
      camera->rect.height = scale * camera->rect.height;
    }
  }
}
