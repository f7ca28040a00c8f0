// The version file from a hostile patch server, read into the bundle
// manager's values. A file that reads leaves a resource version that is one
// plain folder name (or none).

#include "core/GSingletoneMgr.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GAssetBundlePatchInfo.h"
#include "startup/GBundleBaseOperation.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Engine();
  auto* m = AssetBundles::GAssetBundleMgr::Get();
  FUZZ_CHECK(m != nullptr, "no bundle manager");
  AssetBundles::GBundleVersionInfoOperation op(m, "VersionInfo.xml");
  std::string why;
  if (!op.ReadXML(std::string(fuzzsupport::Text(data, size)), why)) return 0;
  FUZZ_CHECK(m->m_ResourceVersion.empty() || GAssetBundlePatchInfo::IsValidBundleName(m->m_ResourceVersion),
             "a version file set a resource version that is no plain folder name");
  return 0;
}
