// The resource proxy: the model by object type, its load states, requests
// stored until the model is applied and replayed in ascending kind order, and
// the neutral reads before that.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "net/protocol/ObjectGuid.h"
#include "presentation/signals/GSEvent_Invisibility.h"
#include "startup/GPrefabTool.h"
#include "support/WorldFixture.h"
#include "world/objects/GObject.h"
#include "world/objects/GObjectRes.h"
#include "world/objects/GObjectResProxy.h"
#include "world/objects/GUnitRes.h"
#include "world/players/GOtherPlayer.h"
#include "support/InstantModes.h"

namespace {

using testsupport::RecordingRes;

// Builds bare objects whose id picks the model, then compares the proxy's load state and the
// model's recorded calls before and after the world is stepped. A request made early is held by
// the proxy and reaches the model when it is applied; later requests go straight through. The
// order matters: Create supplies the id and job, OnAllocItem starts the load, and the recorded
// calls are read after stepping has applied the model. Each RecordingRes keeps its own call list,
// while the shared log prefixes every line with the model's name.
class GObjectResProxyTest : public testsupport::WorldTest {
 protected:
  // A bare object of the id's type on its own scene object, created and taken.
  template <class T = GObject>
  T* MakeObject(ObjectGuid id, int32_t job = 1) {
    // Player data serves even for monster, NPC and minion ids, so the type comes from the id. The
    // job matters for players, whose model it picks.
    auto data = std::make_shared<GPlayerData>();
    data->ObjectId = id.Full;
    data->Job = job;
    T* o = GPrefabTool::CreateInstance<T>(nullptr, "Probe");
    o->Create(data);
    // Taking the object starts the model load, which needs the id and job from Create. Callers can
    // therefore check the load state as soon as this helper returns.
    o->OnAllocItem();
    return o;
  }
  // Null both when there is no model and when the model is not a RecordingRes, so check the result
  // before using it where either can happen.
  static RecordingRes* Model(GObject* o) { return dynamic_cast<RecordingRes*>(o->GetObjectRes()->GetRes()); }
};

TEST_F(GObjectResProxyTest, RequestsBeforeTheModelIsAppliedReplayInAscendingKindOrder) {
  GOtherPlayer* player = MakeObject<GOtherPlayer>(ObjectGuid(42u, HighId::Player));
  GObjectResProxy* res = player->GetObjectRes();
  // The model has not arrived yet, so everything asked below has to be stored by the proxy.
  ASSERT_EQ(res->GetLoadState(), ResLoadState::AsyncRequest);

  // Reads are neutral until the model is applied.
  EXPECT_EQ(res->GetAnimation(), nullptr);
  // Three answers are told apart in these tests: 0 before application, 50 from the recording model
  // and -1 from the empty model.
  EXPECT_EQ(res->GetSignalEventAmount(eEventType::Shoot), 0);
  EXPECT_FALSE(res->IsShowShadow());
  EXPECT_EQ(res->GetClosestPoint(engine::Vector3(1, 2, 3)), engine::Vector3::zero());
  EXPECT_EQ(res->GetSocketWorldPos(Type_Socket::Head), engine::Vector3::zero());
  // The object's own scene object stands in for the socket, so a caller that attaches something
  // early still gets a usable parent.
  EXPECT_EQ(res->GetSocketObj(Type_Socket::Head), player->gameObject());
  EXPECT_EQ(res->GetSocketInfo(Type_Socket::Head), nullptr);

  // Asked in another order than the kinds', some twice.
  std::vector<std::string> ends;
  // Asked first but replayed last among the stored requests, which shows that the kind and not the
  // time of asking sets the order.
  res->SetLobbyCharacter(true);
  res->AuraShaderDisable(Type_AuraShader::ShaderBuffFire);
  res->AuraShaderEnable(Type_AuraShader::ShaderFreez);
  res->CullModeAlwaysOn();
  res->CullModeAlwaysOff();  // dropped before the model
  res->SetUICharacterPos(engine::Vector3(4, 0, 0));
  // The replay below reads "EnableGhost 0.2 1000": the 0.2 is kept, the 5 is not what reaches the
  // model.
  res->EnableGhost(0.2f, 5);
  // Both burn calls share one stored request, so the replay holds DisableBurnShader alone. The
  // cull pair above differs: AlwaysOff is not stored and the earlier AlwaysOn survives it.
  res->EnableBurnShader();
  res->DisableBurnShader();  // the later burn request wins
  res->SetPlaneHeight(1.5f);
  res->SetAnimationPause(true);
  EXPECT_TRUE(res->ChangeAnimation(GAnimPlayInfo("First", false, [&](bool skip) { ends.push_back(skip ? "First skipped" : "First ended"); })));
  // One clip can wait at a time. Storing Second ends First inside this call with skip = true, so
  // First's caller is not left waiting for a clip that will never play.
  EXPECT_TRUE(res->ChangeAnimation(GAnimPlayInfo("Second", true, [&](bool skip) { ends.push_back(skip ? "Second skipped" : "Second ended"); })));
  EXPECT_EQ(ends, std::vector<std::string>{"First skipped"});
  res->SetVisible(false);  // not replayed: the model is shown at application
  res->ShowShadow(true);
  res->EnableOutline(engine::Color(0.5f, 0, 0, 1));
  // This signal hides an applied model. Here it leaves no trace, just like SetVisible(false)
  // above.
  player->OnSignalEvent(eEventType::ShowHide_Start, nullptr);

  ASSERT_TRUE(StepUntil([&] { return res->GetLoadState() == ResLoadState::ApplyComplete; }, 10));
  RecordingRes* model = Model(player);
  ASSERT_NE(model, nullptr);
  // OnCreateResource follows the replayed requests and SetVisible true comes last, so the model is
  // not shown before its stored state is in place.
  EXPECT_EQ(model->Calls(), (std::vector<std::string>{
                                "Create", "OnAllocItem", "SetVisible false",  // taken from the pool, loaded: hidden
                                "SetOwner",                                   // applied
                                "EnableOutline 0.5", "ShowShadow true", "ChangeAnimation Second",
                                "SetAnimationPause true", "SetPlaneHeight 1.5", "DisableBurnShader",
                                "EnableGhost 0.2 1000", "SetUICharacterPos 4", "CullModeAlwaysOn",
                                "AuraShaderEnable ShaderFreez", "AuraShaderDisable ShaderBuffFire",
                                "SetLobbyCharacter true", "OnCreateResource", "SetVisible true"}));
  EXPECT_TRUE(model->IsVisible());
  EXPECT_TRUE(res->IsSafe());
  EXPECT_EQ(model->GetOwner(), player);
  EXPECT_FALSE(res->HasBackupState(ResState::Visible));
  // Second has been handed to the model but has neither ended nor been skipped, so the list still
  // holds First's entry alone.
  EXPECT_EQ(ends, std::vector<std::string>{"First skipped"});

  // Once applied, requests and reads go to the model.
  EXPECT_EQ(res->GetSignalEventAmount(eEventType::Shoot), 50);
  EXPECT_EQ(res->GetSocketObj(Type_Socket::Head)->GetName(), "Head");
  EXPECT_NEAR(res->GetSocketWorldPos(Type_Socket::Head).y, 1.8f, 1e-5f);
  EXPECT_EQ(res->GetGameObj(), model->gameObject());
}

TEST_F(GObjectResProxyTest, CancelledRequestsLeaveNothingAndAFailedReplayedClipEndsAtOnce) {
  GOtherPlayer* player = MakeObject<GOtherPlayer>(ObjectGuid(43u, HighId::Player), 2);
  GObjectResProxy* res = player->GetObjectRes();
  res->EnableOutline(engine::Color(1, 0, 0, 1));
  res->DisableOutline();
  // The signal takes a raw pointer, so this test keeps ownership and the data stays alive through
  // both the start and the end signal.
  auto ghost = std::make_unique<GSEvent_Invisibility>();
  ghost->GhostLowLimit = 0.3f;
  player->OnSignalEvent(eEventType::Invisible_Start, ghost.get());
  // Proves that the start signal was stored; the missing ghost call in the replay is then due to
  // the end signal.
  EXPECT_TRUE(res->HasBackupState(ResState::Ghost));
  player->OnSignalEvent(eEventType::Invisible_End, ghost.get());
  player->OnSignalEvent(eEventType::Invisible_Start, nullptr);  // no ghost data: warned, ignored
  EXPECT_TRUE(m_console->Contains("without its ghost data"));
  // Both flags start at the opposite of what is expected, so a callback that never runs cannot
  // pass the checks.
  bool ended = false, skipped = true;
  res->ChangeAnimation(GAnimPlayInfo("Missing", false, [&](bool s) { ended = true, skipped = s; }));

  // The player's model has no clips: the replayed request ends with false.
  ASSERT_TRUE(StepUntil([&] { return res->IsSafe(); }, 10));
  // Cancelling removes the stored request instead of storing its opposite: neither an enable nor a
  // disable of outline or ghost is recorded. The clip's request is recorded even though the model
  // cannot play it.
  EXPECT_EQ(Model(player)->Calls(), (std::vector<std::string>{"Create", "OnAllocItem", "SetVisible false", "SetOwner",
                                                              "ChangeAnimation Missing", "OnCreateResource",
                                                              "SetVisible true"}));
  EXPECT_TRUE(ended);
  EXPECT_FALSE(skipped);
}

TEST_F(GObjectResProxyTest, AModelGivenBackWhileItLoadsGoesStraightBackToItsPool) {
  GOtherPlayer* player = MakeObject<GOtherPlayer>(ObjectGuid(44u, HighId::Player), 3);
  GObjectResProxy* res = player->GetObjectRes();
  // A second request during a load is refused with false and does not disturb the one under way.
  EXPECT_FALSE(res->AllocItem());  // already loading
  // The load cannot be taken back, so the proxy notes the wish and returns the model when it
  // arrives.
  res->FreeItem();
  EXPECT_EQ(res->GetLoadState(), ResLoadState::FreeItemReq);
  res->FreeItem();  // given back twice: still waiting for the model
  EXPECT_EQ(res->GetLoadState(), ResLoadState::FreeItemReq);
  Step(3);
  EXPECT_EQ(res->GetLoadState(), ResLoadState::None);
  EXPECT_EQ(res->GetRes(), nullptr);
  std::vector<std::string> assassin;
  // The log is shared by all models, so the lines are filtered by prefix: rfind from position 0
  // matches at the start of the line only. Job 3 loads the Assassin model.
  for (const auto& line : RecordingRes::Log())
    if (line.rfind("Assassin.", 0) == 0) assassin.push_back(line);
  // There is no SetVisible or SetOwner between taking and freeing: the model was neither hidden
  // for use nor applied to the object.
  EXPECT_EQ(assassin, (std::vector<std::string>{"Assassin.Create", "Assassin.OnAllocItem", "Assassin.OnFreeItem",
                                                 "Assassin.Reset"}));

  // Once a job's model is cached the answer comes inside the request.
  EXPECT_TRUE(res->AllocItem());
  // LoadComplete is not yet ApplyComplete; the model still has to be applied in a later step.
  EXPECT_EQ(res->GetLoadState(), ResLoadState::LoadComplete);
}

TEST_F(GObjectResProxyTest, TheModelFollowsTheObjectType) {
  struct Case {
    ObjectGuid id;
    ResLoadState state;    // right after AllocItem
    const char* model;     // the model's scene object after application, "" for none
    const char* warning;
  };
  // The rows cover an own model, a substitute and no model at all. Monster 2002 gets Goblin_01,
  // 2001 falls back to DummyMonsterRes, and 9999 has no table row, so its state stays None with a
  // warning.
  const Case cases[] = {
      {ObjectGuid::GetMonsterId(1, 2002), ResLoadState::LoadComplete, "Goblin_01", ""},
      {ObjectGuid::GetMonsterId(2, 2001), ResLoadState::LoadComplete, "DummyMonsterRes", ""},  // no template: substitute
      {ObjectGuid::GetMonsterId(3, 9999), ResLoadState::None, "", "CreateMonsterRes fail. DBC_Monster 9999"},
      {ObjectGuid::GetNpcId(4, 60002), ResLoadState::AsyncRequest, "Npc_Gate", ""},
      {ObjectGuid(5, 3001, HighId::UnitMinion), ResLoadState::LoadComplete, "Minion_Fire", ""},
      {ObjectGuid(6, 3002, HighId::UnitMinion), ResLoadState::LoadComplete, "GUnitRes", ""},
      {ObjectGuid(7, 3003, HighId::UnitMinion), ResLoadState::None, "", "resource name leaves its folder"},
      {ObjectGuid(8, 3999, HighId::UnitMinion), ResLoadState::None, "", "DBC_Spell_Minion not find 3999"},
      {ObjectGuid::GetPetId(9, 1), ResLoadState::None, "", "AllocItem not support Type Pet"},
  };
  // In a field (no mode change running), NPC models load asynchronously.
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  for (const Case& c : cases) {
    // Without this, a warning from an earlier row could satisfy the check of a later one.
    m_console->Clear();
    GObject* o = MakeObject(c.id);
    GObjectResProxy* res = o->GetObjectRes();
    EXPECT_EQ(res->GetLoadState(), c.state) << c.id.ToString();
    // The result is ignored on purpose: rows without a model never become safe and simply run to
    // the limit.
    StepUntil([&] { return res->IsSafe(); }, 4);
    GObjectRes* model = res->GetRes();
    EXPECT_EQ(model ? model->gameObject()->GetName() : "", c.model) << c.id.ToString();
    // An empty text skips the check; it does not assert that nothing was logged.
    if (*c.warning) {
      EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, c.warning)) << c.id.ToString();
    }
  }
}

TEST_F(GObjectResProxyTest, ALoadedTemplateWithoutTheModelComponentFailsAndGoesBackToItsPool) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));  // NPC models load asynchronously
  // The stream is a temporary, so the file is closed and written out at the end of this statement,
  // before the object asks for it. The root has no components, so the template loads but lacks
  // GCharacterRes.
  std::ofstream(engine::Application::dataPath() + "/Resources/Monster/Npc_Gate.prefab")
      << R"({"version": 1, "root": {"name": "Npc_Gate", "id": 1, "components": [], "children": [
            {"name": "Body", "id": 2}]}})";
  EnableLog();
  GObject* o = MakeObject(ObjectGuid::GetNpcId(4, 60002));
  GObjectResProxy* res = o->GetObjectRes();
  ASSERT_EQ(res->GetLoadState(), ResLoadState::AsyncRequest);
  // Waits for the request to end in any way, since waiting for IsSafe would never succeed here.
  StepUntil([&] { return res->GetLoadState() != ResLoadState::AsyncRequest; }, 4);
  EXPECT_EQ(res->GetLoadState(), ResLoadState::LoadFail);
  EXPECT_EQ(res->GetRes(), nullptr);
  EXPECT_FALSE(res->IsSafe());
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "GetComponent GCharacterRes fail. Monster/Npc_Gate"));
  // Not left standing under the object.
  engine::GameObject* model = engine::GameObject::Find("Npc_Gate");
  // The failed model may be gone or kept inactive in its pool; both are accepted.
  EXPECT_TRUE(model == nullptr || !model->activeInHierarchy());
  EXPECT_EQ(o->transform()->childCount(), 0);
}

TEST_F(GObjectResProxyTest, TheEmptyModelFinishesEveryAnimationAtOnce) {
  // Minion 3002 gets the plain GUnitRes, as in the table of the type test.
  GObject* minion = MakeObject(ObjectGuid(1, 3002, HighId::UnitMinion));
  Step();
  ASSERT_TRUE(minion->IsSafeRes());
  ASSERT_NE(dynamic_cast<GUnitRes*>(minion->GetObjectRes()->GetRes()), nullptr);
  std::vector<bool> ends;
  EXPECT_TRUE(minion->ChangeAnimation(GAnimPlayInfo("Any", false, [&](bool skip) { ends.push_back(skip); })));
  // The end is reported before ChangeAnimation returns, with skip = true, so code waiting for a
  // clip is not held up by a model that has none. A clip that fails in the replay ends with false
  // instead.
  EXPECT_EQ(ends, std::vector<bool>{true});
  EXPECT_EQ(minion->GetObjectRes()->GetSignalEventAmount(eEventType::Shoot), -1);
  EXPECT_EQ(minion->GetAnimation(), nullptr);
}

}  // namespace
