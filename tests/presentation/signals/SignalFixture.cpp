/*
 * Builds the scene in which signal banks are played and records what comes out of them. A test
 * makes an owner with a model, fills a bank with cues, and attaches both to a controller that a
 * driver component updates once per frame. Stepping frames then moves the signal time: events land
 * in the owner's lists, and newly started sounds in the fixture's log. The fixture owns the
 * controllers, while owners and drivers hold plain pointers to them.
 */
#include "SignalFixture.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/File.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "presentation/PresentationComponentTypes.h"
#include "presentation/effects/GEffect.h"
#include "presentation/effects/GEffectMgr.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GComponentTypes.h"
#include "startup/GPrefabTool.h"
#include "support/GameCamera.h"
#include "support/Wave.h"
#include "world/objects/GObjectResProxy.h"

namespace signaltest {

namespace {
// Three significant digits hide the rounding noise of summed frame times: 0.30000001 reads "0.3",
// and 12.34 reads "12.3".
std::string TimeText(float t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3g", t);
  return buf;
}
}  // namespace

void ListeningObject::OnSignalEvent(eEventType type, const GSEvent_Base* data) {
  heard.push_back(ToString(type) + "@" + TimeText(ctrl ? ctrl->GetTime() : 0));
  // The clone stays readable after the call whatever becomes of data. An event without data still
  // adds a null entry, so heard[i] and payloads[i] belong to the same event.
  payloads.push_back(data ? data->Clone() : nullptr);
  GObject::OnSignalEvent(type, data);
}

void SignalTest::SetUp() {
  EngineTest::SetUp();
  EnableLog();
  // Templates name their components as text, such as "GEffectInfo", so the types are registered
  // before a test makes one.
  RegisterStartupComponentTypes();
  RegisterPresentationComponentTypes();
  AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;  // templates from the built-in resources
  ASSERT_NE(testsupport::MakeGameCamera(), nullptr);
}

void SignalTest::TearDown() {
  // Owners and drivers still point at these controllers, so no frame may be stepped after this.
  m_ctrls.clear();
  EngineTest::TearDown();
}

std::vector<std::string> SignalTest::PlayingEffects() {
  std::vector<std::string> names;
  for (const auto& effect : GEffectMgr::Get()->m_Datas)
    if (effect) names.push_back(effect->gameObject()->GetName());
  return names;
}

std::vector<engine::AudioSource*> SignalTest::PlayingSounds() {
  std::vector<engine::AudioSource*> playing;
  for (engine::AudioSource* source : GSoundMgr::Get()->gameObject()->GetComponentsInChildren<engine::AudioSource>(true))
    if (source->isPlaying()) playing.push_back(source);
  return playing;
}

// Finds starts by comparing the playing sources before and after each single frame. A source
// already playing before the frame is not noted again, even if it was restarted in it.
void SignalTest::StepNotingSounds(int frames, float dt) {
  for (int i = 0; i < frames; ++i) {
    const std::vector<engine::AudioSource*> before = PlayingSounds();
    Step(1, dt);
    for (engine::AudioSource* source : PlayingSounds()) {
      if (std::find(before.begin(), before.end(), source) != before.end()) continue;
      m_soundLog.push_back("Play " + source->gameObject()->GetName() + (source->loop ? " loop" : ""));
      m_played.emplace_back(source);
    }
  }
}

ListeningObject* SignalTest::MakeOwner(const std::string& name, const std::vector<std::pair<std::string, float>>& clips) {
  auto* go = engine::GameObject::Create(name);
  auto* owner = go->AddComponent<ListeningObject>();
  owner->Create(std::make_shared<GObjectData>());
  auto* modelObj = engine::GameObject::Create("Model", go->transform());
  auto* model = modelObj->AddComponent<ClipModel>();
  // A clip name given twice keeps the last length.
  for (const auto& [clip, length] : clips) model->clips[clip] = std::make_shared<engine::AnimationClip>(clip, length);
  owner->GetObjectRes()->TakeSyncModel(model);
  // Marks the resource as loaded by hand, since the model was handed over directly and nothing is
  // loaded.
  owner->GetObjectRes()->ChangeResLoadState(ResLoadState::ApplyComplete);
  return owner;
}

GSignal_Ctrl& SignalTest::Attach(ListeningObject* owner, const GSignal_BkData& bank) {
  // Each controller has its own allocation, so the returned reference stays valid when later calls
  // grow m_ctrls.
  auto& ctrl = *m_ctrls.emplace_back(std::make_unique<GSignal_Ctrl>());
  ctrl.Initialize();
  ctrl.AddData(*bank.DeSerialize(owner), 0);
  ctrl.SetOwner(owner);
  owner->ctrl = &ctrl;
  owner->gameObject()->AddComponent<SignalDriver>()->ctrl = &ctrl;
  return ctrl;
}

// The name is pasted into the JSON unescaped, so it must not contain quotes or backslashes. A
// parse error fails the test but still returns null to the caller.
std::shared_ptr<engine::ObjectTemplate> SignalTest::Template(const std::string& name) {
  std::string error;
  auto t = engine::ObjectTemplate::Parse(
      R"({"root": {"name": ")" + name + R"(", "components": [{"type": "GEffectInfo", "fields": {"m_Duration": 2}}]}})",
      name, &error);
  EXPECT_NE(t, nullptr) << error;
  if (t) t->name = name;
  return t;
}

// Writes a wave and a prefab that refers to it under the resource root, then loads the prefab by
// path, as "Sound/<name>" without an extension.
std::shared_ptr<engine::ObjectTemplate> SignalTest::SoundTemplate(const std::string& name) {
  const std::string path = "Sound/" + name;
  const std::string root = engine::Resources::RootFolder() + "/";
  std::filesystem::create_directories(root + "Sound");
  EXPECT_TRUE(engine::File::WriteAllBytesAtomic(root + path + ".wav", testsupport::WaveBytes(10)));
  EXPECT_TRUE(engine::File::WriteAllBytesAtomic(
      root + path + ".prefab", R"({"root": {"name": ")" + name + R"(", "components": [{"type": "AudioSource", "fields": )" +
                                   R"({"clip": {"$asset": ")" + path + R"("}, "playOnAwake": false}}]}})"));
  auto t = GPrefabTool::Get()->GetPrefab(path);
  EXPECT_NE(t, nullptr) << path;
  return t;
}

std::shared_ptr<GSignal_EventData> SignalTest::Event(eEventType type, float at) {
  auto cue = std::make_shared<GSignal_EventData>();
  cue->m_Type = type;
  cue->m_Signal->m_InsertTime = at;
  cue->m_Signal->m_Name = ToString(type);
  return cue;
}

std::shared_ptr<GSignal_EffectData> SignalTest::Effect(const std::string& name, float at, bool withAniEnd, eWrapMode wrap) {
  auto cue = std::make_shared<GSignal_EffectData>();
  cue->m_Signal->m_Name = name;
  cue->m_Signal->m_Performer = Template(name);
  cue->m_Signal->m_InsertTime = at;
  cue->m_Signal->m_WithAniEnd = withAniEnd;
  cue->m_Signal->m_WrapMode = wrap;
  // Matches the name of the child object that MakeOwner puts the model on.
  cue->m_Effect->m_DummyData.m_Name = "Model";
  return cue;
}

std::shared_ptr<GSignal_SoundData> SignalTest::Sound(const std::string& name, float at, eWrapMode wrap, float duration) {
  auto cue = std::make_shared<GSignal_SoundData>();
  cue->m_Signal->m_Name = name;
  cue->m_Signal->m_Performer = SoundTemplate(name);
  cue->m_Signal->m_InsertTime = at;
  cue->m_Signal->m_WrapMode = wrap;
  cue->m_Signal->m_Duration = duration;
  return cue;
}

// Each call creates another bank, so keep the reference when adding several cues to one.
GSignal_BkData& SignalTest::Bank() { return *engine::GameObject::Create("Bank")->AddComponent<GSignal_BkData>(); }

}  // namespace signaltest
