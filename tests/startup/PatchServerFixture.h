#pragma once
// A patch server on loopback built from a small content folder with the pack
// tool, and helpers to run the manager's routines frame by frame.

#include <memory>
#include <string>

#include "PatchPacker.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "startup/GAssetBundleError.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GAssetBundleUrl.h"
#include "startup/GComponentTypes.h"
#include "support/EngineTest.h"
#include "support/FolderHttpServer.h"
#include "engine/WebRequest.h"
#include "support/StepUntil.h"

namespace patchtest {

// A component the test templates carry.
class Marker : public engine::Behaviour {
 public:
  int value = 0;
  std::string label;
};

inline void RegisterMarker() {
  engine::RegisterComponent<Marker>("Marker").Field("value", &Marker::value).Field("label", &Marker::label);
}

class PatchServerTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Every download runs inline and completes in the next frame: no worker races the frames.
    engine::WebRequest::GetKnobs().runInline = true;
    RegisterStartupComponentTypes();
    RegisterMarker();
    m_content = std::make_unique<testsupport::TempDir>();
    m_site = std::make_unique<testsupport::TempDir>();
    PutContent("Resources/Effects/Hit.prefab",
               R"({"root": {"name": "Hit", "components": [{"type": "Marker", "fields": {"value": 5, "label": "bundle"}}]}})");
    PutContent("Resources/Effects/Spark.prefab", R"({"root": {"name": "Spark"}})");
    PutContent("Resources/UI/Textures/Cards/c1.png", "\x89PNG-ish");
    PutContent("Resources/Table/Data.bytes", "master data");
    PutContent("Scenes/Field01.scene", R"({"roots": [{"name": "Terrain"}]})");
    PutContent("Dependencies.json", R"({"field01.map": ["effects.pack"]})");
    Pack();
    m_server = std::make_unique<testsupport::FolderHttpServer>(m_site->path());
    GAssetBundleUrl::SetRootUrl(m_server->Url("resource/live"));
    m_dialog = std::make_shared<GAssetBundleErrorHeadless>();
    GAssetBundleError::SetPresenter(m_dialog);
    MakeHost();
  }
  // The routines' host survives scene loads (a single load replaces the scenes).
  void MakeHost() {
    m_host = engine::GameObject::Create("RoutineHost")->AddComponent<Host>();
    m_engine->scenes().DontDestroyOnLoad(m_host->gameObject());
  }
  void TearDown() override {
    GAssetBundleError::SetPresenter(nullptr);
    GAssetBundleUrl::SetRootUrl(GAssetBundleUrl::kDefaultRoot);
    EngineTest::TearDown();
  }

  class Host : public engine::Behaviour {};

  void PutContent(const std::string& rel, const std::string& bytes) {
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(m_content->File(rel), bytes));
  }
  void Pack(const std::string& version = "40082") {
    patchpack::Options o;
    o.contentDir = m_content->path();
    o.outputDir = m_site->File("resource/live");
    o.resourceVersion = version;
    o.mdbBundles = {"table.pack"};
    std::string error;
    ASSERT_TRUE(patchpack::Pack(o, &m_report, &error)) << error;
  }
  std::string ServerPath(const std::string& file) const {
    return "/resource/live/AssetBundles/Android/VERSIONS/V40082/" + file;
  }
  std::string SiteFile(const std::string& file) const {
    return m_site->File("resource/live/AssetBundles/Android/VERSIONS/V40082/" + file);
  }

  AssetBundles::GAssetBundleMgr* Mgr() { return AssetBundles::GAssetBundleMgr::Get(); }
  // Starts a routine on the host; true when it ended within the time limit.
  bool Run(engine::Routine r, double seconds = 10.0) {
    if (!m_host) MakeHost();
    engine::Coroutine c = m_host->StartCoroutine(std::move(r));
    return testsupport::StepUntil(*m_engine, [&] { return c.IsDone(); }, seconds);
  }
  bool Wait(const std::shared_ptr<engine::Waitable>& w, double seconds = 10.0) {
    return testsupport::StepUntil(*m_engine, [&] { return w->IsDone(); }, seconds);
  }
  // The pre-game chain up to the patch lists, as the start-up states run it.
  static engine::Routine Chain(AssetBundles::GAssetBundleMgr* m) {
    m->InitVersionInfoDownloadURL();
    co_await m->VersionInfo("VersionInfo.xml");
    co_await m->Initialize("PATCH");
    co_await m->PatchInfo();
  }
  bool FetchServerFiles() { return Run(Chain(Mgr())); }
  // Patches every changed bundle, as the patch state does; true when all ended.
  bool PatchChanged(int64_t* size = nullptr) {
    auto* m = Mgr();
    int64_t s = 0;
    auto changed = m->GetChangedBundles(s);
    if (size) *size = s;
    m->OnStartPatch();
    for (const auto& c : changed) {
      if (c.isLobby) continue;
      auto op = m->Pacth(c.name, c.info.m_Size, c.isScene);
      if (!Wait(op)) return false;
    }
    return true;
  }

  std::unique_ptr<testsupport::TempDir> m_content, m_site;
  std::unique_ptr<testsupport::FolderHttpServer> m_server;
  std::shared_ptr<GAssetBundleErrorHeadless> m_dialog;
  patchpack::Report m_report;
  engine::Ref<Host> m_host;
};

}  // namespace patchtest
