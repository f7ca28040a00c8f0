// The preferences file as a damaged disk leaves it, and a float set by code
// from the input's first bytes: loaded, a key set, saved; the saved file must
// load with that key, and save again to the same text.

#include <cstring>

#include "engine/File.h"
#include "engine/PlayerPrefs.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzzsupport::PersistentDataPath() + "/fuzz-prefs.json";
  // First byte odd: the next four are a float the game sets.
  std::optional<float> set;
  if (size >= 5 && (data[0] & 1)) {
    float f;
    std::memcpy(&f, data + 1, sizeof f);
    set = f;
    data += 5;
    size -= 5;
  }
  fuzzsupport::WriteFile(path, fuzzsupport::Text(data, size));

  std::string first;
  {
    engine::PreferenceStore store(path);
    if (set) store.SetFloat("fuzz.float", *set);
    // Two sets: the store is dirty whatever the file held.
    store.SetInt("fuzz.sentinel", 1);
    store.SetInt("fuzz.sentinel", 2);
    FUZZ_CHECK(store.Save(), "preferences were not saved");
    first = engine::File::ReadAllBytes(path).value_or("");
  }
  engine::PreferenceStore again(path);
  FUZZ_CHECK(again.HasKey("fuzz.sentinel"), "saved preferences lost a key");
  // Dirty again with the same values: the text must not change.
  FUZZ_CHECK(again.GetInt("fuzz.sentinel", 0) == 2, "saved preferences changed a key");
  again.SetInt("fuzz.sentinel", 1);
  again.SetInt("fuzz.sentinel", 2);
  FUZZ_CHECK(again.Save(), "preferences were not saved again");
  FUZZ_CHECK_EQ(engine::File::ReadAllBytes(path).value_or(""), first, "preferences loaded again save differently");
  return 0;
}
