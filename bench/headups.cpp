// One battle frame of a crowded field with the head-up display: the own
// character and N others (half monsters with HP bars, half players with name
// plates) around it in the sample field, the battle HUD shown; every frame
// each unit's HP changes (the bars and the unit frames follow it by id) and
// every head-up is placed after the frame's updates.
//
//   BM_HeadupFrame/N  that frame with the head-ups and the HUD
//   BM_PlainFrame/N   the same frame, the same HP changes, no head-up and no HUD
//
// Items are units in a frame. The benchmark fails when the head-ups are not
// where they belong after the frames: each within 10 units of the avatar
// shown on its head-up node, each farther one hidden, every bar as wide as its
// unit's HP share, and none at all in the plain frame.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GSeams.h"
#include "core/PropertyBagTypes.h"
#include "core/GSingletoneMgr.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Widget.h"
#include "masterdata/store/DesignTableLoader.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/ObjectGuid.h"
#include "startup/GAssetBundleMgr.h"
#include "app/GClientStartup.h"
#include "startup/eModeType.h"
#include "support/InstantModes.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/headup/GHeadupUIMgr.h"
#include "ui/hud/headup/GUIEnemyHeadup.h"
#include "ui/hud/headup/GUIHeadupBase.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"
#include "world/players/GOtherPlayer.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kFramesPerRound = 3;

class HeadupField {
 public:
  HeadupField(int units, bool withHud) {
    m_error = Build(units, withHud);
  }
  ~HeadupField() {
    m_units.clear();
    GSingletoneMgr::Get()->Clear();
    m_engine.reset();
    GSeams::Reset();
    std::filesystem::remove_all(m_root);
  }

  const std::string& error() const { return m_error; }

  // One round: every unit's HP one lower (back to full at 1), then the frames.
  void Round() {
    for (GCharacter* c : m_units) {
      auto data = c->GetUnitData();
      const int32_t hp = data->Hp > 1 ? data->Hp - 1 : data->HpMax;
      c->NotifyChangeProperty(GPropertyBag{{"Hp", static_cast<int64_t>(hp)}});
      c->OnUpdateData();
    }
    for (int i = 0; i < kFramesPerRound; ++i) m_engine->Step(kFrame);
  }

  // Empty when every head-up is as it should be; else what is wrong.
  std::string Check() const {
    const engine::Vector3 me = GAvatar::Get()->transform()->position();
    for (GCharacter* c : m_units) {
      auto* headup = dynamic_cast<GUIHeadupBase*>(c->GetHeadup());
      if (!m_withHud) {
        if (headup) return "a head-up in the plain frame";
        continue;
      }
      if (!headup) return "a unit without its head-up";
      engine::Transform* node = headup->m_UIOutputObject.Get();
      if (!node) return "a head-up off its stack";
      const bool near = (node->position() - me).sqrMagnitude() < 100.0f;
      if (headup->gameObject()->activeSelf() != near) return near ? "a near head-up hidden" : "a far head-up shown";
      if (near && (headup->transform()->position() - node->position()).sqrMagnitude() > 1e-8f)
        return "a head-up away from its node";
      if (auto* bar = dynamic_cast<GUIEnemyHeadup*>(headup); bar && near) {
        auto data = c->GetUnitData();
        const int want = static_cast<int>(std::trunc(static_cast<float>(data->Hp) / data->HpMax * bar->m_HPMaxWidth));
        if (bar->m_HealthBarWidget->width() != want) return "a bar not following its unit's HP";
      }
    }
    return {};
  }

 private:
  std::string Build(int units, bool withHud) {
    engine::Console::SetStandardErrorEnabled(false);
    m_withHud = withHud;
    m_root = (std::filesystem::temp_directory_path() / ("bench_headups_" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(m_root);
    engine::ApplicationSettings s;
    s.dataPath = SAMPLE_CONTENT_DIR;
    s.persistentDataPath = m_root + "/persistent";
    std::filesystem::create_directories(s.persistentDataPath);
    m_engine = std::make_unique<engine::Engine>(s);
    AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;  // the content as built-in resources
    GClientStartup::Run();
    if (!DesignTableLoader::Get()->IsOpen()) return "no master data";
    if (!m_engine->scenes().LoadScene("Field_Sample", engine::LoadSceneMode::Additive)) return "no field";
    if (!GUIMgr::Get()) return "no window manager";  // the head-up overlay comes with it
    if (!testsupport::EnterInstantMode(eModeType::BattleField)) return "no battle mode";
    if (withHud) {
      GHUDMgr::Get()->LoadRes(eModeType::BattleField);
      GHUDMgr::Get()->Show();
      GHeadupUIMgr::Get()->PreLoadUI();
    }
    m_engine->Step(kFrame);

    auto me = std::make_shared<GPlayerData>();
    me->Job = 1;
    me->X = 20;
    me->Z = 20;
    me->ObjectId = ObjectGuid(77u, 0, HighId::Player).Full;
    GAvatar* avatar = GObjectMgr::Get()->CreateAvatar(me->ObjectId, me);
    if (!avatar) return "no avatar";
    avatar->Spawn();

    // A ring of rings around the avatar: a third of the units within 10 units.
    for (int i = 0; i < units; ++i) {
      const float angle = 2.399963f * static_cast<float>(i);  // the golden angle
      const float r = 2.0f + 16.0f * static_cast<float>(i) / static_cast<float>(units);
      const float x = 20 + r * std::cos(angle), z = 20 + r * std::sin(angle);
      GCharacter* made = nullptr;
      if (i % 2 == 0) {
        auto data = GMonster::IndexToMonsterData(i % 4 ? 3001 : 3002);
        data->Hp = data->HpMax = 1000;
        data->X = x;
        data->Z = z;
        made = GObjectMgr::Get()->CreateMonster(data->ObjectId, data);
      } else {
        auto data = std::make_shared<GPlayerData>();
        data->Job = 1 + i % 3;
        data->X = x;
        data->Z = z;
        data->Hp = data->HpMax = 1000;
        data->ObjectId = ObjectGuid(1000u + static_cast<uint32_t>(i), 0, HighId::Player).Full;
        made = GObjectMgr::Get()->CreateOtherPlayer(data->ObjectId, data);
      }
      if (!made) return "a unit was not made";
      made->Spawn();
      m_units.push_back(made);
    }
    // The models come within a few frames, the players' with their equipment pieces.
    auto loaded = [this] {
      for (GCharacter* c : m_units)
        if (!c->IsSafeRes()) return false;
      return true;
    };
    for (int frame = 0; frame < 60 && !loaded(); ++frame) m_engine->Step(kFrame);
    if (!loaded()) return "a unit without its model";
    m_engine->Step(kFrame);
    if (!withHud) {
      for (GCharacter* c : m_units) c->RemoveHeadUpUI();
      GHUDMgr::Get()->Close();
    }
    m_engine->StepFrames(2, kFrame);
    return Check();
  }

  std::string m_root;
  std::unique_ptr<engine::Engine> m_engine;
  std::vector<GCharacter*> m_units;
  std::string m_error;
  bool m_withHud = true;
};

void Run(benchmark::State& state, bool withHud) {
  const int units = static_cast<int>(state.range(0));
  HeadupField field(units, withHud);
  if (!field.error().empty()) {
    state.SkipWithError(field.error().c_str());
    return;
  }
  for (auto _ : state) field.Round();
  if (std::string why = field.Check(); !why.empty()) state.SkipWithError(why.c_str());
  state.SetItemsProcessed(state.iterations() * kFramesPerRound * units);
}

void BM_HeadupFrame(benchmark::State& state) { Run(state, true); }
void BM_PlainFrame(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_HeadupFrame)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainFrame)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
