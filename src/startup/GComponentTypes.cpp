/*
 * Ties the start-up, patching and design-data component classes to the strings by which object
 * templates name them.
 */
#include "startup/GComponentTypes.h"

#include "engine/TemplateFields.h"
#include "masterdata/store/DesignDataInfo.h"
#include "startup/GAssetBundleInfo.h"
#include "startup/GGlobalPool.h"
#include "startup/GLauncherGameMgr.h"
#include "startup/GPrefabAsyncLoaderMgr.h"
#include "startup/GPrefabPathCollector.h"
#include "startup/GPrefabPool.h"
#include "startup/GResourceID.h"
#include "startup/GResourceLinker.h"
#include "startup/GResourcePreLoader.h"

// Each type's template fields come from its description (BOOST_DESCRIBE_CLASS
// in the class).
void RegisterStartupComponentTypes() {
  engine::RegisterComponent<GPrefabPool>("GPrefabPool");
  // The parent is given by its registered string and not by its C++ type, so this name has to
  // match the one GPrefabPool is registered under.
  engine::RegisterComponent<GGlobalPool>("GGlobalPool").Base("GPrefabPool");
  engine::RegisterComponent<GPrefabAsyncLoaderMgr>("GPrefabAsyncLoaderMgr");
  engine::RegisterComponent<GAssetBundleInfo>("GAssetBundleInfo");
  engine::RegisterComponent<GPrefabPathCollector>("GPrefabPathCollector");
  // DesignDataInfo lives under masterdata/store, but it is registered here along with the start-up
  // types.
  engine::RegisterComponent<DesignDataInfo>("DesignDataInfo");
  engine::RegisterComponent<GLauncherGameMgr>("GLauncherGameMgr");
  engine::RegisterComponent<GResourceID>("GResourceID");
  engine::RegisterComponent<GResourceLinker>("GResourceLinker");
  engine::RegisterComponent<GResourcePreLoader>("GResourcePreLoader");
}
