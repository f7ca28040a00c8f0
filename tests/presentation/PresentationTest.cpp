/*
 * Prepares an engine test with the startup and presentation component types registered, and turns
 * short calls into resource files. PutTemplate and PutSound assemble JSON text and hand it to Put,
 * which writes beneath the resource root. A sound is therefore two files sharing one path, the
 * wave data and a prefab whose audio source refers to that path.
 */
#include "PresentationTest.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/GLog.h"
#include "engine/File.h"
#include "engine/Resources.h"
#include "presentation/PresentationComponentTypes.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GComponentTypes.h"
#include "support/Wave.h"

namespace presentationtest {

void PresentationTest::SetUp() {
  EngineTest::SetUp();
  EnableLog();
  GLog::Get()->AddType(eGLog::Counter0);
  RegisterStartupComponentTypes();
  RegisterPresentationComponentTypes();
  AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;  // built-in resources
  InstallManagerTemplates();
}

// A failed write ends only this helper, so the calling test records the failure but runs on.
void PresentationTest::Put(const std::string& rel, const std::string& text) {
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(engine::File::Combine(engine::Resources::RootFolder(), rel), text));
}

void PresentationTest::PutTemplate(const std::string& path, const std::string& components, const std::string& children) {
  // The root takes the last path part: "fx/Hit" gives "Hit". Without a slash, npos + 1 wraps to 0
  // and the whole path is kept.
  const std::string name = path.substr(path.find_last_of('/') + 1);
  Put(path + ".prefab", R"({"version": 1, "root": {"name": ")" + name + R"(", "components": )" + components +
                            R"(, "children": )" + children + "}}");
}

void PresentationTest::PutSound(const std::string& path, float seconds, float volume, const std::string& extra) {
  Put(path + ".wav", testsupport::WaveBytes(seconds));
  PutTemplate(path, R"([{"type": "AudioSource", "fields": {"clip": {"$asset": ")" + path + R"("}, "volume": )" +
                        std::to_string(volume) + R"(, "playOnAwake": false}})" + extra + "]");
}

void PresentationTest::StepSeconds(float seconds, float dt) {
  // Rounding matters because the quotient may land just under a whole number: 0.5 s at 1/30 must
  // give 15 frames, not 14.
  const int frames = static_cast<int>(std::lround(seconds / dt));
  Step(frames, dt);
}

}  // namespace presentationtest
