// The patch list from a hostile patch server (or a damaged local copy). A list
// that reads must write a text that reads as the same list; every bundle it
// names is a plain file name and every size is in range.

#include "startup/GAssetBundlePatchInfo.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GAssetBundlePatchInfo first;
  if (!GAssetBundlePatchInfo::FromJson(fuzzsupport::Text(data, size), first, nullptr)) return 0;
  for (const auto* group : {&first.m_MDB, &first.m_Resource, &first.m_Stage, &first.m_Lobby}) {
    for (const auto& [name, info] : *group) {
      FUZZ_CHECK(GAssetBundlePatchInfo::IsValidBundleName(name), "a patch list names a bundle that is no file name");
      FUZZ_CHECK(info.m_Size >= 0, "a patch list holds a negative size");
    }
  }
  const std::string written = first.ToJson();
  GAssetBundlePatchInfo second;
  std::string error;
  if (!GAssetBundlePatchInfo::FromJson(written, second, &error))
    fuzzsupport::Fail(__FILE__, __LINE__, "a written patch list does not read: " + error, written);
  FUZZ_CHECK_EQ(second.ToJson(), written, "a patch list read twice differs");
  return 0;
}
