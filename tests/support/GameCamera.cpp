/*
 * Makes the camera manager from templates copied into the engine's built-in resources, and reads
 * back the on/off requests held on its camera. MakeGameCamera registers the component types and
 * copies the templates before it asks for the manager, which is built from them. GameCameraView
 * makes no manager itself: without one it reports the camera off and no request.
 */
#include "support/GameCamera.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "presentation/PresentationComponentTypes.h"
#include "presentation/camera/GGameCameraManager.h"
#include "startup/GAssetBundleMgr.h"
#include "core/GComponentEnableChangerTemplet.h"
#include "core/GStateChanger.h"
#include "core/GStateComponent.h"

namespace testsupport {

void InstallManagerTemplates() {
  namespace fs = std::filesystem;
  const fs::path target = fs::path(engine::Resources::RootFolder()) / "Manager";
  fs::create_directories(target);
  // Overwriting lets this run again on the same folders; a plain copy would fail on the files
  // already there.
  fs::copy(fs::path(CLIENT_DATA_DIR) / "Resources" / "Manager", target,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

GGameCameraManager* MakeGameCamera() {
  RegisterPresentationComponentTypes();
  InstallManagerTemplates();
  AssetBundles::GAssetBundleMgr* bundles = AssetBundles::GAssetBundleMgr::Get();
  const bool local = bundles->m_TargetResouces;
  // Raised only while the manager is fetched, then put back, so the bundle setting a test chose
  // still holds afterwards.
  bundles->m_TargetResouces = true;
  GGameCameraManager* camera = GGameCameraManager::Get();
  bundles->m_TargetResouces = local;
  return camera;
}

bool GameCameraView::IsOn() const { return GGameCameraManager::IsSafe() && GGameCameraManager::Get()->IsEanbleCamera(); }

std::optional<GameCameraView::Request> GameCameraView::RequestOf(engine::GameObject* setter) const {
  engine::Camera* cam = GGameCameraManager::IsSafe() ? GGameCameraManager::Get()->GetCamera() : nullptr;
  // The chain runs from setter to holder to changer to the camera's state; a null at any link ends
  // as "no request".
  engine::GameObject* holder = cam ? GStateChanger::FindHolder(setter, cam->gameObject()) : nullptr;
  auto* changer = holder ? holder->GetComponent<GCameraEnableChanger>() : nullptr;
  // A withdrawn request keeps its changer: in force only while the camera's state lists it.
  auto* state = changer ? cam->gameObject()->GetComponent<GStateComponent>() : nullptr;
  if (!state) return std::nullopt;
  const std::vector<GStateChanger*> inForce = state->Changers(typeid(GCameraEnableChanger));
  if (std::find(inForce.begin(), inForce.end(), changer) == inForce.end()) return std::nullopt;
  // The pointer form of any_cast gives null instead of throwing when Value holds no bool, and such
  // a request reads as not enabled.
  const bool* on = std::any_cast<bool>(&changer->Value);
  return Request{on && *on, changer->Order};
}

}  // namespace testsupport
