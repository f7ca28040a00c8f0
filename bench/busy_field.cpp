// One frame of a busy open field: the sample field in the open-field mode with
// the head-ups on, the own character, N other objects standing still (half
// monsters, a fifth NPCs, the rest other players: 100, 40 and 60 of 200, each
// with its real components, its model from the sample content and its head-up)
// and 30 shown windows of different templates of the sample content, built
// through the client's own code (the start-up's registrations, the object
// registry, the template tool, the window manager).
//
//   BM_BusyField/N   engine frames with N objects (three per round); items are
//                    objects in a frame, so the time per item stays flat when
//                    a frame grows linearly (the ratio check holds 400 objects
//                    at most 2.0x the frame of 200: the same cost per item)
//
// Instruction counts (repeatable on a loaded machine) come from callgrind,
// counting only the frames (20 of them):
//   valgrind --tool=callgrind --toggle-collect='*StepBusyFrames*'
//       build/bench/bench_busy_field --benchmark_filter='BM_BusyField/200$' --benchmark_min_time=0
// with BUSY_FIELD_FRAMES=21 in the environment (the instructions divided by 21:
// that filter and --benchmark_min_time=0 run one round, of BUSY_FIELD_FRAMES
// frames, three by default).
//
// The benchmark fails when the field is not what it should be before and after
// the frames: every object registered with its model loaded and its head-up,
// every collider enrolled in the physics, the 30 windows shown, and the panels'
// draw calls the same after the frames as before them (nothing moves, so
// nothing changes).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GSeams.h"
#include "main/BenchRatios.h"
#include "core/GSingletoneMgr.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/widgets/Panel.h"
#include "masterdata/store/DesignTableLoader.h"
#include "net/protocol/ObjectGuid.h"
#include "startup/GAssetBundleMgr.h"
#include "app/GClientStartup.h"
#include "startup/eModeType.h"
#include "support/InstantModes.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/headup/GHeadupUIMgr.h"
#include "ui/hud/headup/GUIHeadupBase.h"
#include "ui/hud/GUIOpenFieldWindow.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMonster.h"
#include "world/npcs/GNpc.h"
#include "world/objects/GObjectMgr.h"
#include "world/players/GOtherPlayer.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kWindows = 30;
// Frames per timed round: three frames of 1/30 s take five physics steps of
// 1/50 s, so every round does the same work (a multiple of three keeps it so).
int FramesPerRound() {
  static const int frames = [] {
    const char* set = std::getenv("BUSY_FIELD_FRAMES");
    const int n = set ? std::atoi(set) : 0;
    return n > 0 ? n : 3;
  }();
  return frames;
}

// The windows that stand open over the field: the field's own HUD window and
// windows of other templates, the first that show (a window may need what a
// server would have sent first and stay closed).
const char* const kWindowClasses[] = {
    "GUIOpenFieldWindow", "GUIWindowChatWindow", "GUIWndMinimap", "GUITopBarWindow", "GUIMenuWindow",
    "GUIWndEquipment", "GUIShopWindow", "GUIWindowMailWindow", "GUIWindowMsn", "GUIWindowAdventure",
    "GUIWindowForge", "GUIWindowReinforce", "GUIWindowArena", "GUIWindowPvpEntrance", "GUIWindowDailyDungeon",
    "GUIWindowMilitaryRank", "GUIWindowPromotion", "GUIWindowCarving", "GUIWindowExtract", "GUIHotTimeWindow",
    "GUIQuestChapterWindow", "GUIWndWorldMap", "GUIWndLocalmap", "GUIWndNPCList", "GUIGameOptionWindow",
    "GUIWindowAutoPlay", "GUIWndStore", "GUICardDeck_EditWindow", "GUIWindowTrainMode", "GUIChallengeWindow",
    "GUIRaidMenuWindow", "GUIAccountInfoWindow", "GUIWindowStatDetail", "GUIWndCharacterFlag", "GUIWindowGGuild",
    "GUIMission_PopUpWindow", "GUIWindowMailSenderList", "GUISocialPartyWindow", "GUIMsgBox",
};

// Where object i of n stands: a lattice over the 40 x 40 field that keeps off
// the wall (x 19.5..20.5) and the portal at (36, 36).
std::vector<engine::Vector3> Places(int n) {
  std::vector<engine::Vector3> out;
  for (int row = 0; row < 24 && static_cast<int>(out.size()) < n; ++row)
    for (int col = 0; col < 24 && static_cast<int>(out.size()) < n; ++col) {
      const float x = 1.5f + 1.6f * static_cast<float>(col), z = 1.5f + 1.6f * static_cast<float>(row);
      if (x > 18.5f && x < 21.5f) continue;
      if ((x - 36) * (x - 36) + (z - 36) * (z - 36) < 16) continue;
      out.emplace_back(x, 0.0f, z);
    }
  return out;
}

// What the panels draw, as a text to compare before and after.
std::string DrawState() {
  std::string out;
  for (engine::Panel* p : engine::Panel::List()) {
    out += std::to_string(p->startingRenderQueue()) + ":";
    for (const engine::DrawCall& d : p->drawCalls())
      out += std::to_string(d.renderQueue) + "/" + std::to_string(d.widgets.size()) + "/" +
             std::to_string(d.vertexCount) + ",";
    out += ";";
  }
  return out;
}

class BusyField {
 public:
  explicit BusyField(int objects) {
    m_error = Build(objects);
    m_ready = m_error.empty();
  }

  ~BusyField() {
    m_objects.clear();
    GSingletoneMgr::Get()->Clear();
    m_engine.reset();
    GSeams::Reset();
    std::filesystem::remove_all(m_root);
  }

  bool ready() const { return m_ready; }
  const std::string& error() const { return m_error; }

  // Empty when the field is as it was built; else what is wrong.
  std::string Check() const {
    for (GObject* o : m_objects) {
      if (GObjectMgr::Get()->Find(o->GetObjectID()) != o) return "the registry lost an object";
      if (!o->IsSafeRes()) return "an object's model did not load";
      if (auto* c = dynamic_cast<GCharacter*>(o); c && o != m_objects.front() && !c->GetHeadup())
        return "an object without its head-up";
    }
    // The scene's colliders, one of each object and those of the windows.
    const size_t colliders = engine::PhysicsWorld::Current().colliders().size();
    if (colliders < m_sceneColliders + m_objects.size() || (m_colliders && colliders != m_colliders))
      return "colliders: " + std::to_string(colliders) + ", expected " +
             std::to_string(m_colliders ? m_colliders : m_sceneColliders + m_objects.size());
    if (const size_t shown = ShownWindows(); shown != static_cast<size_t>(kWindows))
      return "windows shown: " + std::to_string(shown);
    if (!m_drawState.empty() && DrawState() != m_drawState) return "the panels' draw calls changed";
    return {};
  }

  engine::Engine& engine() { return *m_engine; }

 private:
  static size_t ShownWindows() {
    size_t shown = 0;
    for (int layer = 0; layer < static_cast<int>(GUIWindowBase::eZLayer::eMax); ++layer)
      shown += GUIMgr::Get()->LayerWindows(static_cast<GUIWindowBase::eZLayer>(layer)).size();
    return shown;
  }

  // Builds the field; empty when it stands as it should, else what went wrong.
  std::string Build(int objects) {
    engine::Console::SetStandardErrorEnabled(false);
    m_root = (std::filesystem::temp_directory_path() / ("bench_busy_field_" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(m_root);
    engine::ApplicationSettings s;
    s.dataPath = SAMPLE_CONTENT_DIR;  // the built sample content: master data, templates, scenes
    s.persistentDataPath = m_root + "/persistent";
    std::filesystem::create_directories(s.persistentDataPath);
    m_engine = std::make_unique<engine::Engine>(s);
    GClientStartup::Run();
    AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;  // the content as built-in resources
    if (!DesignTableLoader::Get()->IsOpen()) return "no master data";
    if (!m_engine->scenes().LoadScene("Field_Sample", engine::LoadSceneMode::Additive)) return "no field";
    GUIMgr* ui = GUIMgr::Get();
    if (!ui) return "no window manager";  // the head-up overlay comes with it
    if (!testsupport::EnterInstantMode(eModeType::OpenField)) return "no open field";
    GHeadupUIMgr::Get()->PreLoadUI();
    m_engine->Step(kFrame);
    m_sceneColliders = engine::PhysicsWorld::Current().colliders().size();

    auto me = std::make_shared<GPlayerData>();
    me->Job = 1;
    me->X = 20;
    me->Z = 32;
    me->ObjectId = ObjectGuid(77u, 0, HighId::Player).Full;
    GAvatar* avatar = GObjectMgr::Get()->CreateAvatar(me->ObjectId, me);
    if (!avatar) return "no avatar";
    avatar->Spawn();
    m_objects.push_back(avatar);

    const std::vector<engine::Vector3> places = Places(objects);
    if (static_cast<int>(places.size()) != objects) return "no room for the objects";
    for (int i = 0; i < objects; ++i) {
      const engine::Vector3 at = places[static_cast<size_t>(i)];
      GObject* made = nullptr;
      const int kind = i % 10;  // 5 monsters, 2 NPCs and 3 players in every 10
      if (kind < 5) {
        auto data = GMonster::IndexToMonsterData(i % 2 ? 3001 : 3002);
        data->X = at.x;
        data->Z = at.z;
        made = GObjectMgr::Get()->CreateMonster(data->ObjectId, data);
      } else if (kind < 7) {
        auto data = GNpc::IndexToNpcData(i % 2 ? 2001 : 2002);
        data->X = at.x;
        data->Z = at.z;
        made = GObjectMgr::Get()->CreateNpc(data->ObjectId, data);
      } else {
        auto data = std::make_shared<GPlayerData>();
        data->Job = 1 + i % 3;
        data->X = at.x;
        data->Z = at.z;
        data->ObjectId = ObjectGuid(1000u + static_cast<uint32_t>(i), 0, HighId::Player).Full;
        made = GObjectMgr::Get()->CreateOtherPlayer(data->ObjectId, data);
      }
      if (!made) return "an object was not made";
      made->Spawn();
      m_objects.push_back(made);
    }

    for (const char* name : kWindowClasses) {
      if (ShownWindows() >= static_cast<size_t>(kWindows)) break;
      ui->ShowUIByName(name, {});
      m_engine->StepFrames(2, kFrame);
    }
    m_engine->StepFrames(5, kFrame);
    if (std::string why = Check(); !why.empty()) return why;
    m_colliders = engine::PhysicsWorld::Current().colliders().size();
    m_drawState = DrawState();
    return {};
  }

  std::string m_root;
  std::unique_ptr<engine::Engine> m_engine;
  std::vector<GObject*> m_objects;
  size_t m_sceneColliders = 0;
  size_t m_colliders = 0;  // once built
  std::string m_drawState;
  std::string m_error;
  bool m_ready = false;
};

// The timed frames, apart so that callgrind can count them alone.
__attribute__((noinline)) void StepBusyFrames(engine::Engine& e, benchmark::IterationCount frames) {
  for (benchmark::IterationCount i = 0; i < frames; ++i) e.Step(kFrame);
}

void BM_BusyField(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  BusyField field(objects);
  if (!field.ready()) {
    state.SkipWithError(field.error().c_str());
    return;
  }
  for (auto _ : state) StepBusyFrames(field.engine(), FramesPerRound());
  if (std::string why = field.Check(); !why.empty()) state.SkipWithError(why.c_str());
  state.SetItemsProcessed(state.iterations() * FramesPerRound() * objects);
}
BENCHMARK(BM_BusyField)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);
// Per object: linear growth costs as much in the field of 400 as in that of 200
// (1.0), quadratic twice as much (2.0). The bound leaves room for the noise of a
// loaded machine and the larger field's colder caches, well short of quadratic.
BENCH_RATIO("BM_BusyField/400", "BM_BusyField/200", 1.25);

}  // namespace
