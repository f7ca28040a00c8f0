#include "SignalFixture.h"

#include <cstdio>

#include "engine/Transform.h"
#include "world/objects/GObjectResProxy.h"

namespace signaltest {

namespace {
std::string TimeText(float t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3g", t);
  return buf;
}
}  // namespace

void ListeningObject::OnSignalEvent(eEventType type, const GSEvent_Base* data) {
  heard.push_back(ToString(type) + "@" + TimeText(ctrl ? ctrl->GetTime() : 0));
  payloads.push_back(data ? data->Clone() : nullptr);
  GObject::OnSignalEvent(type, data);
}

GEffectPlayer::EffectRef RecordingEffects::Play(const std::shared_ptr<engine::ObjectTemplate>& performer,
                                                GSignal_EffectData& signal, const engine::Vector3&, float, bool) {
  engine::GameObject* at = signal.m_SocketObj ? signal.m_SocketObj.Get() : signal.m_Dummy.m_Target.Get();
  log.push_back("Play " + performer->name + " at " + (at ? at->GetName() : "none"));
  auto* go = engine::GameObject::Create(performer->name);
  m_made.emplace_back(go);
  return go->AddComponent<FakeEffect>();
}

void RecordingEffects::Remove(const EffectRef& effect) {
  engine::Behaviour* b = effect.Get();
  log.push_back("Remove " + (b ? b->GetName() : std::string("none")));
  if (b) engine::Object::DestroyImmediate(b->gameObject());
}

void RecordingEffects::PreLoad(const GSignal_EffectData& signal, int count) {
  log.push_back("PreLoad " + signal.m_Signal->m_Performer->name + " x" + std::to_string(count));
}

std::vector<engine::GameObject*> RecordingEffects::Alive() const {
  std::vector<engine::GameObject*> alive;
  for (const auto& r : m_made)
    if (r) alive.push_back(r.Get());
  return alive;
}

engine::Ref<engine::AudioSource> RecordingSounds::PlaySignalSound(GObject*, const std::shared_ptr<engine::ObjectTemplate>& performer,
                                                                  bool loop, float volume) {
  if (!performer) return {};  // a template that could not be loaded: no sound
  auto* go = engine::GameObject::Create(performer->name);
  auto* source = go->AddComponent<engine::AudioSource>();
  auto clip = std::make_shared<engine::AudioClip>();
  clip->length = 10;
  source->clip = clip;
  source->loop = loop;
  source->SetVolume(volume);
  source->Play();
  played.emplace_back(source);
  log.push_back("Play " + performer->name + (loop ? " loop" : ""));
  return source;
}

void RecordingSounds::PreLoad(const GSignal_SoundData& signal, int count) {
  if (!signal.m_Signal->m_Performer) return;
  log.push_back("PreLoad " + signal.m_Signal->m_Performer->name + " x" + std::to_string(count));
}

void SignalTest::SetUp() {
  EngineTest::SetUp();
  EnableLog();
  GEffectPlayer::Set(&m_effects);
  GSoundPlayer::Set(&m_sounds);
  m_sounds.host = engine::GameObject::Create("SoundHost")->AddComponent<FakeEffect>();
}

void SignalTest::TearDown() {
  GEffectPlayer::Set(nullptr);
  GSoundPlayer::Set(nullptr);
  m_ctrls.clear();
  EngineTest::TearDown();
}

ListeningObject* SignalTest::MakeOwner(const std::string& name, const std::vector<std::pair<std::string, float>>& clips) {
  auto* go = engine::GameObject::Create(name);
  auto* owner = go->AddComponent<ListeningObject>();
  owner->Create(std::make_shared<GObjectData>());
  auto* modelObj = engine::GameObject::Create("Model", go->transform());
  auto* model = modelObj->AddComponent<ClipModel>();
  for (const auto& [clip, length] : clips) model->clips[clip] = std::make_shared<engine::AnimationClip>(clip, length);
  owner->GetObjectRes()->TakeSyncModel(model);
  owner->GetObjectRes()->ChangeResLoadState(ResLoadState::ApplyComplete);
  return owner;
}

GSignal_Ctrl& SignalTest::Attach(ListeningObject* owner, const GSignal_BkData& bank) {
  auto& ctrl = *m_ctrls.emplace_back(std::make_unique<GSignal_Ctrl>());
  ctrl.Initialize();
  ctrl.AddData(*bank.DeSerialize(owner), 0);
  ctrl.SetOwner(owner);
  owner->ctrl = &ctrl;
  owner->gameObject()->AddComponent<SignalDriver>()->ctrl = &ctrl;
  return ctrl;
}

std::shared_ptr<engine::ObjectTemplate> SignalTest::Template(const std::string& name) {
  std::string error;
  auto t = engine::ObjectTemplate::Parse(R"({"root": {"name": ")" + name + R"("}})", name, &error);
  if (t) t->name = name;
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
  cue->m_Effect->m_DummyData.m_Name = "Model";
  return cue;
}

std::shared_ptr<GSignal_SoundData> SignalTest::Sound(const std::string& name, float at, eWrapMode wrap, float duration) {
  auto cue = std::make_shared<GSignal_SoundData>();
  cue->m_Signal->m_Name = name;
  cue->m_Signal->m_Performer = Template(name);
  cue->m_Signal->m_InsertTime = at;
  cue->m_Signal->m_WrapMode = wrap;
  cue->m_Signal->m_Duration = duration;
  return cue;
}

GSignal_BkData& SignalTest::Bank() { return *engine::GameObject::Create("Bank")->AddComponent<GSignal_BkData>(); }

}  // namespace signaltest
