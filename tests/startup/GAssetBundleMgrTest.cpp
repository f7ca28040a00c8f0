/*
 * Takes the bundle manager through whole starts of the client against the fixture's local server,
 * checking both its state and the requests that server counted. A start fetches the version file,
 * the manifest and the patch list, compares that list with the one saved on disk, downloads what
 * differs and saves the new list if nothing failed. FetchServerFiles therefore comes before
 * patches and asset loads, except where a test is about its absence or sets the lists by hand. The
 * bundle cache and the saved list outlive RestartEngine while the manager does not, so Mgr() is
 * asked for again after a restart. Failed downloads are read from m_DownloadingErrors, and
 * failures of the server files show as the error dialog.
 */
#include "startup/GAssetBundleMgr.h"

#include <limits>

#include "PatchServerFixture.h"
#include "engine/BundleDownload.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "startup/GPrefabTool.h"

namespace {

using patchtest::Marker;
using patchtest::PatchServerTest;

TEST_F(PatchServerTest, FirstStartReadsTheServerFilesDownloadsVerifiesCachesAndLoadsTheChangedBundles) {
  ASSERT_TRUE(FetchServerFiles());
  auto* m = Mgr();
  EXPECT_EQ(m->m_ClientVersion, "1.0");
  EXPECT_EQ(m->m_ResourceVersion, "40082");
  EXPECT_EQ(m->m_BaseDownloadingURL, m_server->Url("resource/live/AssetBundles/Android/VERSIONS/V40082/"));
  ASSERT_NE(m->m_AssetBundleManifest, nullptr);
  // The manifest stays usable through m_AssetBundleManifest although the PATCH bundle it came in
  // does not count as loaded.
  EXPECT_FALSE(m->IsLoadedAssetBundle("PATCH"));
  EXPECT_TRUE(m->m_LocalPatchInfo.m_Resource.empty());
  ASSERT_EQ(m->m_PatchInfo.m_MDB.size(), 1u);
  EXPECT_EQ(m->m_PatchInfo.m_Stage.size(), 1u);
  EXPECT_FALSE(m_dialog->IsOpen());

  // The master-data bundle, as the title step loads it.
  auto mdb = m->Pacth("table.pack", 0, false);
  // Loaded before the comparison, yet it does not disturb the numbers below: table.pack is in
  // neither the changed list nor its size, and the completed count after the patch is 3, not 4.
  ASSERT_TRUE(Wait(mdb));
  EXPECT_TRUE(m->IsLoadedAssetBundle("table.pack"));

  int64_t size = 0;
  auto changed = m->GetChangedBundles(size);
  ASSERT_EQ(changed.size(), 3u);  // effects.pack, ui-textures-cards.pack, field01.map
  EXPECT_EQ(size, static_cast<int64_t>(m_report.bundleSizes["effects.pack"] + m_report.bundleSizes["ui-textures-cards.pack"] +
                                       m_report.bundleSizes["field01.map"]));
  // The list's total is what the patch step downloads: not the master data.
  EXPECT_EQ(m->m_PatchInfo.m_TotalPatchSize, size);
  // This total is what GetPatchProcess divides by, so it has to be set before the patch runs. The
  // completed size then ends equal to it, which gives exactly 1.
  m->m_PatchTotalSize = size;
  ASSERT_TRUE(PatchChanged());
  EXPECT_EQ(m->m_PatchComplateCount, 3);
  EXPECT_EQ(m->m_PatchComplateSize, size);
  EXPECT_FLOAT_EQ(m->GetPatchProcess(), 1.0f);
  EXPECT_TRUE(m->IsLoadedAssetBundle("effects.pack"));
  EXPECT_FALSE(m->IsLoadedAssetBundle("field01.map"));  // a scene bundle only reaches the cache
  // Cached files are named by content hash, not by bundle name, so the check looks up the hash
  // from the pack report.
  for (const auto& [name, hash] : m_report.bundleHashes)
    EXPECT_TRUE(engine::File::Exists(engine::File::Combine(engine::BundleCache::Folder(), hash))) << name;
  EXPECT_TRUE(m->m_DownloadingErrors.empty());
  // The saved list is what the next start compares with, so it is written only once the errors are
  // known to be empty.
  ASSERT_TRUE(m->SaveLocalPatchInfoIfComplete());

  // Assets now load out of the bundles through the template tool.
  auto hit = GPrefabTool::Get()->GetPrefab("Effects/Hit");
  ASSERT_NE(hit, nullptr);
  engine::GameObject* go = GPrefabTool::Get()->Instantiate(hit, nullptr);
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->GetComponent<Marker>()->label, "bundle");
  EXPECT_NE(GPrefabTool::Get()->GetTexture("UI/Textures/Cards/c1"), nullptr);
}

TEST_F(PatchServerTest, ASecondStartWithTheSameContentDownloadsNoBundle) {
  ASSERT_TRUE(FetchServerFiles());
  ASSERT_TRUE(Wait(Mgr()->Pacth("table.pack", 0, false)));
  ASSERT_TRUE(PatchChanged());
  ASSERT_TRUE(Mgr()->SaveLocalPatchInfoIfComplete());

  RestartEngine();
  // Counting starts anew here, so the totals at the end belong to the second start alone.
  m_server->ResetCounts();
  ASSERT_TRUE(FetchServerFiles());
  auto* m = Mgr();
  // Two entries, effects.pack and ui-textures-cards.pack; field01.map is kept in the m_Stage group
  // and table.pack in m_MDB.
  EXPECT_EQ(m->m_LocalPatchInfo.m_Resource.size(), 2u);
  // Starts at -1 so that the 0 below proves GetChangedBundles wrote the value even with nothing to
  // report.
  int64_t size = -1;
  EXPECT_TRUE(m->GetChangedBundles(size).empty());
  EXPECT_EQ(size, 0);
  EXPECT_FLOAT_EQ(m->GetPatchProcess(), 0.0f);
  // With nothing to download the patch step loads the resource bundles from the cache.
  m->OnStartPatch();
  for (const auto& [name, info] : m->m_PatchInfo.m_Resource) {
    auto op = m->Pacth(name, info.m_Size, false);
    EXPECT_TRUE(m->IsLoadedAssetBundle(name)) << name;  // registered in the same call
    ASSERT_TRUE(Wait(op));
  }
  ASSERT_TRUE(Wait(m->Pacth("table.pack", 0, false)));
  // Bundles taken from the cache count as completed too: the two resource bundles and table.pack
  // make 3.
  EXPECT_EQ(m->m_PatchComplateCount, 3);  // each served from the cache
  EXPECT_EQ(m_server->TotalRequests(), 3);  // VersionInfo.xml, PATCH, PatchInfo
  EXPECT_EQ(m_server->RequestCount(ServerPath("effects.pack")), 0);
}

TEST_F(PatchServerTest, ACorruptedBundleIsADownloadFailureThatKeepsTheLocalListUnwritten) {
  ASSERT_TRUE(FetchServerFiles());
  auto bytes = engine::File::ReadAllBytes(SiteFile("effects.pack"));
  ASSERT_TRUE(bytes);
  (*bytes)[bytes->size() - 2] ^= 0x55;  // same size, other content
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(SiteFile("effects.pack"), *bytes));
  EnableLog();
  // True here means that the patches ended, not that they succeeded. A bundle that failed has to
  // be looked up in m_DownloadingErrors.
  ASSERT_TRUE(PatchChanged());
  auto* m = Mgr();
  ASSERT_EQ(m->m_DownloadingErrors.count("effects.pack"), 1u);
  EXPECT_NE(m->m_DownloadingErrors["effects.pack"].find("hash mismatch"), std::string::npos);
  EXPECT_FALSE(m->IsLoadedAssetBundle("effects.pack"));
  EXPECT_TRUE(m->IsLoadedAssetBundle("ui-textures-cards.pack"));  // the others went on
  // The cache is keyed by the expected hash, so storing the damaged bytes under it would let a
  // later start load them without asking the server.
  EXPECT_FALSE(engine::BundleCache::IsCached(engine::Hash128::Parse(m_report.bundleHashes["effects.pack"])));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Error, "Failed downloading bundle effects.pack"));
  // A list saved now would carry the new hash of effects.pack, and the next start would take the
  // bundle as unchanged.
  EXPECT_FALSE(m->SaveLocalPatchInfoIfComplete());
  EXPECT_FALSE(engine::File::Exists(m->m_LocalAssetBundlePatch + "PatchInfo"));
  // The error stays for the run: later loads of the bundle report it.
  EXPECT_EQ(m->LoadAsset<engine::ObjectTemplate>("effects.pack", "Assets/ResourceData/Effects/Hit.prefab"), nullptr);
  EXPECT_TRUE(m_console->Contains("LoadError : pack = effects.pack prefab = Assets/ResourceData/Effects/Hit.prefab"));
}

TEST_F(PatchServerTest, ABundleLargerThanItsListedSizeIsRefusedAsItComesAndOneOfNoListedSizeIsNot) {
  ASSERT_TRUE(FetchServerFiles());
  auto* m = Mgr();
  auto bytes = engine::File::ReadAllBytes(SiteFile("effects.pack"));
  ASSERT_TRUE(bytes);
  // Adds 1,048,576 bytes to the served file while the list keeps the old size. The error expected
  // below is the one about size, so the body is turned down before its hash matters.
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(SiteFile("effects.pack"), *bytes + std::string(1 << 20, '!')));
  // A listed size of 0 means that no size is known. It must not act as a limit of zero bytes, so
  // this bundle still has to load.
  for (auto& [name, info] : m->m_PatchInfo.m_Resource)
    if (name == "ui-textures-cards.pack") info.m_Size = 0;
  ASSERT_TRUE(PatchChanged());
  ASSERT_EQ(m->m_DownloadingErrors.count("effects.pack"), 1u);
  EXPECT_NE(m->m_DownloadingErrors["effects.pack"].find("Response body too large"), std::string::npos)
      << m->m_DownloadingErrors["effects.pack"];
  EXPECT_TRUE(m->IsLoadedAssetBundle("ui-textures-cards.pack"));
}

TEST_F(PatchServerTest, AMissingBundleFileIsRecordedAndItsPatchEnds) {
  ASSERT_TRUE(FetchServerFiles());
  ASSERT_TRUE(engine::File::Delete(SiteFile("ui-textures-cards.pack")));
  // One missing file must not hold up the rest: the patch still ends, and effects.pack is loaded
  // beside the recorded 404.
  ASSERT_TRUE(PatchChanged());
  const auto& errors = Mgr()->m_DownloadingErrors;
  ASSERT_EQ(errors.count("ui-textures-cards.pack"), 1u);
  EXPECT_NE(errors.at("ui-textures-cards.pack").find("404"), std::string::npos);
  EXPECT_TRUE(Mgr()->IsLoadedAssetBundle("effects.pack"));
}

TEST_F(PatchServerTest, AnUnreachableServerStopsTheChainBehindTheDialogUntilARetrySucceeds) {
  // Nothing listens on this port, so the very first fetch of the chain fails to connect.
  GAssetBundleUrl::SetRootUrl("http://127.0.0.1:" + std::to_string(testsupport::UnusedLoopbackPort()) + "/resource/live");
  auto* m = Mgr();
  engine::Coroutine chain = m_host->StartCoroutine(Chain(m));
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return m_dialog->IsOpen(); }));
  EXPECT_EQ(m_dialog->shown().back().title, "Error");
  EXPECT_EQ(m_dialog->shown().back().text, "Patch is a server error.Are you sure you want to quit?");
  // Several frames pass to show that the chain is held by the open dialog and not merely one frame
  // behind.
  Step(5);
  EXPECT_FALSE(chain.IsDone());  // nothing goes on with empty values
  EXPECT_TRUE(m->m_BaseDownloadingURL.empty());

  // The server is reachable again; "No" fetches again and the chain goes on.
  GAssetBundleUrl::SetRootUrl(m_server->Url("resource/live"));
  // The order matters: the new root first, then the address worked out from it, and only then the
  // button, because the press starts the fetch again.
  m->InitVersionInfoDownloadURL();
  EXPECT_TRUE(m_dialog->PressNo());
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return chain.IsDone(); }));
  // Still one dialog in total, so the retry went through without a second failure.
  EXPECT_EQ(m_dialog->shown().size(), 1u);
  EXPECT_EQ(m->m_ResourceVersion, "40082");
  EXPECT_NE(m->m_AssetBundleManifest, nullptr);
  EXPECT_FALSE(engine::Application::IsQuitRequested());
}

TEST_F(PatchServerTest, BrokenServerFilesOpenTheDialogAndYesQuits) {
  struct Case {
    std::string file;
    std::string body;  // empty: answer 404; kPadded: the file itself, past the cap with blanks
  };
  const std::string kPadded = "(padded)";
  const Case cases[] = {
      {"VersionInfo.xml", kPadded},
      {"PatchInfo", kPadded},
      {"VersionInfo.xml", ""},
      {"VersionInfo.xml", "<NotVersion/>"},
      {"VersionInfo.xml", R"(<VersionInfo><V ServerCheck="soon"/></VersionInfo>)"},
      {"PATCH", ""},
      {"PATCH", "not a bundle"},
      {"PatchInfo", "{broken"},
      {"PatchInfo", R"({"m_Resource": {"../../etc": {"m_Size": 1, "m_Hash": ""}}})"},
      {"PatchInfo", R"({"m_Resource": {"effects.pack": {"m_Size": -5, "m_Hash": ""}}})"},
      {"PatchInfo", R"({"m_TotalPatchSize": -1})"},
  };
  for (const auto& c : cases) {
    // Each case gets a new engine, manager and dialog, so an open dialog or a quit request left by
    // the case before cannot satisfy the checks.
    RestartEngine();
    auto dialog = std::make_shared<GAssetBundleErrorHeadless>();
    GAssetBundleError::SetPresenter(dialog);
    // VersionInfo.xml lies above the version folders, since it is what names the version; the
    // other files lie inside the folder of that version.
    std::string path = c.file == "VersionInfo.xml" ? "/resource/live/AssetBundles/Android/VersionInfo.xml" : ServerPath(c.file);
    std::string file = m_site->File(path.substr(1));
    auto original = engine::File::ReadAllBytes(file);
    ASSERT_TRUE(original);
    if (c.body.empty()) {
      m_server->FailPath(path, 404);
    } else if (c.body == kPadded) {
      // The cap is 16 << 20 = 16,777,216 bytes, and the padding brings the file to 16,777,217, one
      // byte past it. Trailing blanks are legal in both XML and JSON, so the size alone can be the
      // reason for the refusal.
      const uint64_t cap = AssetBundles::GBundleFileFetchOperation::kMaxServerFileBytes;
      ASSERT_EQ(cap, 16u << 20);
      ASSERT_TRUE(engine::File::WriteAllBytesAtomic(file, *original + std::string(cap + 1 - original->size(), ' ')));
    } else {
      ASSERT_TRUE(engine::File::WriteAllBytesAtomic(file, c.body));
    }
    MakeHost();
    engine::Coroutine chain = m_host->StartCoroutine(Chain(Mgr()));
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return dialog->IsOpen(); })) << c.file << " " << c.body;
    EXPECT_TRUE(dialog->PressYes());
    Step(2);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    // Quitting does not release the chain either: code behind it must not run with the values that
    // failed to load.
    EXPECT_FALSE(chain.IsDone());
    // The site is shared by the cases, so the failure and the changed file are undone before the
    // next one.
    m_server->ClearFailures();
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(file, *original));
  }
}

TEST_F(PatchServerTest, VersionFileChildrenOverwriteInOrderAndMissingAttributesReadEmpty) {
  auto* m = Mgr();
  AssetBundles::GBundleVersionInfoOperation op(m, "VersionInfo.xml");
  std::string why;
  // Every child element writes all the fields, in document order, while the comment and the loose
  // text are passed over. A sets ServerCheck to 1, then B, which lacks the attribute, sets it back
  // to 0; a missing attribute is thus a reset and does not keep the earlier value.
  ASSERT_TRUE(op.ReadXML(R"(<VersionInfo><!-- c --><A ClientVersion="1.0" ServerCheck="1" ResourceVersion="1"/>
      text<B ClientVersion="1.1" ResourceVersion="2" ServerCheckMessage=""/></VersionInfo>)",
                         why))
      << why;
  EXPECT_EQ(m->m_ClientVersion, "1.1");
  EXPECT_EQ(m->m_ResourceVersion, "2");
  EXPECT_EQ(m->m_ServerCheck, 0);
  EXPECT_EQ(m->m_PackageUrl, "");
  ASSERT_TRUE(op.ReadXML(R"(<VersionInfo><V ServerCheck="1" ServerCheckMessage="점검"/></VersionInfo>)", why));
  EXPECT_EQ(m->m_ServerCheck, 1);
  EXPECT_EQ(m->m_ServerCheckMessage, "점검");
}

TEST_F(PatchServerTest, AResourceVersionThatIsNotOnePlainFolderNameIsNoVersionFile) {
  auto* m = Mgr();
  AssetBundles::GBundleVersionInfoOperation op(m, "VersionInfo.xml");
  auto read = [&](const std::string& version, std::string& why) {
    return op.ReadXML(R"(<VersionInfo><V ClientVersion="1.0" ResourceVersion=")" + version + R"("/></VersionInfo>)", why);
  };
  std::string why;
  // This good read sets the value that each refused read below must leave in place.
  ASSERT_TRUE(read("40082", why)) << why;
  // The version becomes a folder in the download address, as in VERSIONS/V40082/, so separators,
  // dots that climb, query or fragment marks, blanks, percent signs and backslashes must all be
  // refused.
  for (const char* bad : {"40082/../../V1", "../40081", "..", "40082/x", "40082?x=", "40082#", "a b", "40082%2F..", "\\x"}) {
    // Without this, the text of the previous refusal would satisfy the search for
    // "ResourceVersion" below.
    why.clear();
    EXPECT_FALSE(read(bad, why)) << bad;
    EXPECT_NE(why.find("ResourceVersion"), std::string::npos) << bad;
    EXPECT_EQ(m->m_ResourceVersion, "40082") << bad;
  }
  // An empty version is accepted and stored as empty; letters, digits, underscore, hyphen and a
  // single dot are fine in a name.
  for (const char* good : {"", "40083", "r1_b-2.0"}) {
    EXPECT_TRUE(read(good, why)) << good << ": " << why;
    EXPECT_EQ(m->m_ResourceVersion, good);
  }
}

TEST_F(PatchServerTest, AnUnreadableLocalCopyCountsAsAbsentAndEntriesAreFoundAcrossGroups) {
  auto* m = Mgr();
  // Has to be on disk before FetchServerFiles, during which the saved copy is read.
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(m->m_LocalAssetBundlePatch + "PatchInfo", "{oops"));
  EnableLog();
  ASSERT_TRUE(FetchServerFiles());
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "treated as absent"));
  int64_t size = 0;
  EXPECT_EQ(m->GetChangedBundles(size).size(), 3u);

  // A local copy that lists a bundle under m_Stage still matches it in m_Resource.
  GAssetBundlePatchInfo local;
  // The copy holds both resource bundles under the wrong group and leaves out field01.map.
  // Matching by name across groups finds the first two unchanged, so the scene bundle is the one
  // change left.
  for (const auto& e : m->m_PatchInfo.m_Resource) local.m_Stage.push_back(e);
  m->m_LocalPatchInfo = local;
  auto changed = m->GetChangedBundles(size);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].name, "field01.map");
  EXPECT_TRUE(changed[0].isScene);
}

TEST_F(PatchServerTest, TwoPatchesOfOneBundleShareOneDownloadAndAnUnknownBundleFailsAtOnce) {
  ASSERT_TRUE(FetchServerFiles());
  auto* m = Mgr();
  auto a = m->Pacth("effects.pack", 0, false);
  auto b = m->Pacth("effects.pack", 0, false);
  // The second call joins the download already under way instead of starting its own, and both
  // operations end up with the same request object.
  EXPECT_EQ(m->m_DownloadingWWWs.size(), 1u);
  ASSERT_TRUE(Wait(a) && Wait(b));
  Step();
  EXPECT_EQ(a->m_Request, b->m_Request);
  EXPECT_NE(a->m_Request, nullptr);
  EXPECT_EQ(m_server->RequestCount(ServerPath("effects.pack")), 1);

  EnableLog();
  for (const char* name : {"nothere.pack", "../escape.pack", "a/b.pack"}) {
    auto op = m->Pacth(name, 0, false);
    // Names the server does not list fail inside the call, without a download. The operation
    // itself only says it is done; the reason comes from GetLoadedAssetBundle through its error
    // argument.
    EXPECT_TRUE(op->IsDone()) << name;
    std::optional<std::string> error;
    m->GetLoadedAssetBundle(name, error);
    ASSERT_TRUE(error.has_value()) << name;
    EXPECT_EQ(*error, std::string(name) + " is not a valid asset bundle.");
  }
}

TEST_F(PatchServerTest, TheDownloadSizeOfHugeListedSizesStopsAtTheLargestSize) {
  auto* m = Mgr();
  const int64_t huge = std::numeric_limits<int64_t>::max() - 1;
  // With no local list, all three count as changed. The plain sum would overflow int64_t after two
  // entries, so the total stays at the maximum and the remaining 3 bytes do not move it.
  m->m_PatchInfo.m_Resource = {{"a.pack", {huge, ""}}, {"b.pack", {huge, ""}}, {"c.pack", {3, ""}}};
  int64_t size = 0;
  EXPECT_EQ(m->GetChangedBundles(size).size(), 3u);
  EXPECT_EQ(size, std::numeric_limits<int64_t>::max());
}

TEST_F(PatchServerTest, TwoPatchesOfOneSceneBundleBothEndAndLeaveItUnloaded) {
  ASSERT_TRUE(FetchServerFiles());
  auto* m = Mgr();
  // First downloaded, then served from the bundle cache in the call.
  for (int round = 0; round < 2; ++round) {
    // The last argument marks a scene bundle, whose patch ends by unloading it. The two operations
    // share that bundle, so the second must also finish, and without an error, when the first has
    // already unloaded it.
    auto a = m->Pacth("field01.map", 0, true);
    auto b = m->Pacth("field01.map", 0, true);
    if (round == 1) {
      EXPECT_TRUE(a->IsDone());  // asked at once, as a waiting routine does
      Step();                    // the manager updates b after a unloaded the bundle
    }
    EXPECT_TRUE(Wait(a)) << round;
    EXPECT_TRUE(Wait(b)) << round;
    EXPECT_FALSE(m->IsLoadedAssetBundle("field01.map")) << round;
    EXPECT_TRUE(m->m_DownloadingErrors.empty()) << round;
  }
  // One request for four patches: the two of the first round share a download and the second round
  // reads the cache.
  EXPECT_EQ(m_server->RequestCount(ServerPath("field01.map")), 1);
}

TEST_F(PatchServerTest, LoadAssetOfABundleNotYetLoadedStartsItsDownloadAndAnswersLater) {
  ASSERT_TRUE(FetchServerFiles());
  auto* m = Mgr();
  // Null here means "not yet": the call has started the download, and the caller has to ask again
  // once the bundle is loaded.
  EXPECT_EQ(m->LoadAsset<engine::ObjectTemplate>("effects.pack", "Assets/ResourceData/Effects/Hit.prefab"), nullptr);
  ASSERT_EQ(m->m_DownloadingWWWs.size(), 1u);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return m->IsLoadedAssetBundle("effects.pack"); }));
  EXPECT_NE(m->LoadAsset<engine::ObjectTemplate>("effects.pack", "Assets/ResourceData/Effects/Hit.prefab"), nullptr);

  auto async = m->LoadAsyncAsset("effects.pack", "Assets/ResourceData/Effects/Spark.prefab", engine::AssetKind::ObjectTemplate);
  ASSERT_TRUE(Wait(async));
  EXPECT_NE(async->GetAsset<engine::ObjectTemplate>(), nullptr);
}

TEST_F(PatchServerTest, WithoutAManifestAssetLoadsReportIt) {
  EnableLog();
  // No FetchServerFiles in this test, so there is no manifest. Both calls return null and log one
  // error each; the asynchronous one gives no operation to wait on, so its result needs a null
  // check.
  EXPECT_EQ(Mgr()->LoadAsset<engine::ObjectTemplate>("effects.pack", "x"), nullptr);
  EXPECT_EQ(Mgr()->LoadAsyncAsset("effects.pack", "x", engine::AssetKind::Any), nullptr);
  EXPECT_EQ(m_console->Count(engine::LogLevel::Error), 2u);
  EXPECT_TRUE(m_console->Contains("Please initialize AssetBundleManifest by calling GAssetBundleMgr.Initialize()"));
}

TEST_F(PatchServerTest, LoadLevelFetchesTheSceneBundleAndItsDependenciesThenLoadsTheScene) {
  ASSERT_TRUE(FetchServerFiles());
  auto* m = Mgr();
  ASSERT_TRUE(Run(m->LoadLevel("field01.map", "Field01", false)));
  EXPECT_TRUE(m->IsLoadedAssetBundle("field01.map"));
  // Nobody asked for effects.pack by name; it is loaded because the scene bundle depends on it.
  EXPECT_TRUE(m->IsLoadedAssetBundle("effects.pack"));
  EXPECT_NE(m_engine->scenes().GetSceneByName("Field01"), nullptr);
  EXPECT_NE(engine::GameObject::Find("Terrain"), nullptr);

  // Loaded already: no download wait, done one frame after the scene load.
  m_server->ResetCounts();
  engine::Coroutine c = m_host->StartCoroutine(m->LoadLevel("field01.map", "Field01", true));
  EXPECT_FALSE(c.IsDone());
  Step();
  EXPECT_TRUE(c.IsDone());
  EXPECT_EQ(m_server->TotalRequests(), 0);
}

TEST_F(PatchServerTest, ProgressStaysWithinZeroAndOne) {
  auto* m = Mgr();
  // With a total of 0 the progress reads 0 instead of dividing by it.
  EXPECT_FLOAT_EQ(m->GetPatchProcess(), 0.0f);
  m->m_PatchTotalSize = 100;
  // 250 of 100 would be 2.5 and is held at 1.
  m->UpdatePatchProcess(250);
  EXPECT_FLOAT_EQ(m->GetPatchProcess(), 1.0f);
  // The finished 40 are kept, while UpdatePatchProcess replaces the amount in progress and does
  // not add to it: the earlier 250 is gone and (40 + 10) / 100 gives 0.5.
  m->OnDownloadComplete(40);
  m->UpdatePatchProcess(10);
  EXPECT_FLOAT_EQ(m->GetPatchProcess(), 0.5f);
  EXPECT_EQ(m->m_PatchComplateCount, 1);
}

TEST_F(PatchServerTest, LocalResourcesModeNeverTouchesTheNetwork) {
  auto* m = Mgr();
  // Set before the first fetch, since that step too would otherwise go to the server.
  m->m_TargetResouces = true;
  ASSERT_TRUE(FetchServerFiles());
  auto op = m->Pacth("effects.pack", 0, false);
  EXPECT_TRUE(op->IsDone());
  // In this mode the scene comes from the local scene folder under its scene name; no bundle
  // called local.map exists.
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(engine::File::Combine(engine::Resources::SceneFolder(), "Local.scene"),
                                                R"({"roots": [{"name": "LocalRoot"}]})"));
  ASSERT_TRUE(Run(m->LoadLevel("local.map", "Local", false)));
  EXPECT_NE(engine::GameObject::Find("LocalRoot"), nullptr);
  EXPECT_EQ(m_server->TotalRequests(), 0);
}

TEST(GAssetBundleUrlTest, PlatformFoldersAndAddresses) {
  using P = engine::RuntimePlatform;
  EXPECT_EQ(GAssetBundleUrl::GetPlatformForAssetBundles(P::Android), "Android");
  EXPECT_EQ(GAssetBundleUrl::GetPlatformForAssetBundles(P::IPhonePlayer), "iOS");
  EXPECT_EQ(GAssetBundleUrl::GetPlatformForAssetBundles(P::WindowsPlayer), "Windows");
  EXPECT_EQ(GAssetBundleUrl::GetPlatformForAssetBundles(P::OSXPlayer), "OSX");
  EXPECT_EQ(GAssetBundleUrl::GetPlatformForAssetBundles(P::WebGLPlayer), "WebGL");
  // A platform without a bundle folder gives no value at all, which callers must handle before
  // building an address.
  EXPECT_EQ(GAssetBundleUrl::GetPlatformForAssetBundles(P::LinuxPlayer), std::nullopt);
}

TEST_F(PatchServerTest, AFailedDownloadLeavesTheSavedListOfTheLastCompletePatch) {
  ASSERT_TRUE(FetchServerFiles());
  ASSERT_TRUE(Wait(Mgr()->Pacth("table.pack", 0, false)));
  ASSERT_TRUE(PatchChanged());
  ASSERT_TRUE(Mgr()->SaveLocalPatchInfoIfComplete());
  const std::string saved = Mgr()->m_LocalAssetBundlePatch + "PatchInfo";
  const auto before = engine::File::ReadAllBytes(saved);
  ASSERT_TRUE(before);

  // New content whose effects bundle arrives broken.
  PutContent("Resources/Effects/Hit.prefab",
             R"({"root": {"name": "Hit", "components": [{"type": "Marker", "fields": {"value": 6, "label": "new"}}]}})");
  // Packing the changed prefab gives effects.pack a new hash, so neither the saved list nor the
  // cache can serve it. The damage is done after this call, which writes the site's files anew.
  Pack();
  auto bytes = engine::File::ReadAllBytes(SiteFile("effects.pack"));
  ASSERT_TRUE(bytes);
  (*bytes)[bytes->size() - 2] ^= 0x55;
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(SiteFile("effects.pack"), *bytes));

  RestartEngine();
  ASSERT_TRUE(FetchServerFiles());
  ASSERT_TRUE(PatchChanged());
  ASSERT_EQ(Mgr()->m_DownloadingErrors.count("effects.pack"), 1u);
  EXPECT_FALSE(Mgr()->SaveLocalPatchInfoIfComplete());
  const auto after = engine::File::ReadAllBytes(saved);
  ASSERT_TRUE(after);
  // Compared byte for byte: the failed run must leave the old list whole, neither removed nor
  // partly updated.
  EXPECT_EQ(*after, *before);

  // So the next start asks for the bundle again.
  RestartEngine();
  ASSERT_TRUE(FetchServerFiles());
  int64_t size = 0;
  bool effects = false;
  // The old list still carries the old hash of effects.pack, so the bundle shows up as changed
  // again. Other entries do not matter here, hence the search by name.
  for (const auto& c : Mgr()->GetChangedBundles(size)) effects |= c.name == "effects.pack";
  EXPECT_TRUE(effects);
}

}  // namespace
