// A local record file ("LocalSort") as a damaged disk leaves it: read by its
// manager, saved, read and saved again; the two saved texts must be equal.

#include "engine/File.h"
#include "masterdata/store/GLocalSortMgr.h"
#include "support/FuzzSupport.h"

namespace {

std::string SavedText(GLocalSortMgr& m) {
  m.Save();
  return engine::File::ReadAllBytes(GLocalSortMgr::FullPath()).value_or("");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Engine();
  GLocalSortMgr* m = GLocalSortMgr::Get();
  fuzzsupport::WriteFile(GLocalSortMgr::FullPath(), fuzzsupport::Text(data, size));
  m->Load();
  const std::string first = SavedText(*m);
  FUZZ_CHECK(!first.empty(), "the record was not saved");
  m->Load();
  FUZZ_CHECK_EQ(SavedText(*m), first, "a saved record read again saves differently");
  return 0;
}
