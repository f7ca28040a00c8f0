/*
 * Makes the developer tool components known to the engine, each under a string equal to its class
 * name. Nothing is registered until the function is called.
 */
#include "presentation/devtools/DevToolComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/physics/Collider.h"
#include "presentation/devtools/GCPreviewer.h"
#include "presentation/devtools/GFieldTester.h"
#include "presentation/devtools/GTestCharacterLight.h"
#include "presentation/devtools/GTestCinemaPlayMgr.h"
#include "presentation/devtools/GTestScene.h"
#include "presentation/devtools/GToolacter.h"
#include "presentation/rendering/GEnvironmentSetting.h"

void RegisterDevToolComponentTypes() {
  engine::RegisterComponent<GFieldTester>("GFieldTester");
  engine::RegisterComponent<GTestCharacterLight>("GTestCharacterLight");
  engine::RegisterComponent<GTestScene>("GTestScene");
  engine::RegisterComponent<GTestCinemaPlayMgr>("GTestCinemaPlayMgr");
  engine::RegisterComponent<GToolacter>("GToolacter");
  engine::RegisterComponent<GCPreviewer>("GCPreviewer");
  // The base is given by the string GToolacter is registered under, not by its type, so the
  // compiler cannot catch a mismatch: a changed name has to be changed in these three lines too.
  engine::RegisterComponent<GToolayer>("GToolayer").Base("GToolacter");
  engine::RegisterComponent<GToolster>("GToolster").Base("GToolacter");
  engine::RegisterComponent<GToolPc>("GToolPc").Base("GToolacter");
}
