// The sample units in a benchmark's engine (a BenchEngine with the "Monster"
// and "Manager" resources): the start-up's and world's component types,
// models read from the built-in resources, and the units' master data (the
// texts, the sample units, then `sql`) loaded.

#pragma once

#include <string>

#include "masterdata/store/DesignTableLoader.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GComponentTypes.h"
#include "support/MasterData.h"
#include "world/WorldComponentTypes.h"

namespace benchworld {

inline void LoadSampleUnits(const std::string& sql = "") {
  RegisterStartupComponentTypes();
  RegisterWorldComponentTypes();
  AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;
  testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"}, sql);
  DesignTableLoader::Get();
}

}  // namespace benchworld
