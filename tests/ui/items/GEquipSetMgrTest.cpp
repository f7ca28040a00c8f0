// The equipment-set views of the windows and the change request.

#include "ui/items/GEquipSetMgr.h"

#include <gtest/gtest.h>

#include "core/GSeams.h"
#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TweenAlpha.h"
#include "handlers/GHandlerWindows.h"
#include "net/KavraEngine.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/OperationCode.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/WorldFixture.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/GUIKavraFont.h"
#include "support/SimulatedServerCapture.h"
#include <optional>

namespace {

// The simulated server is a recorder here; the local character, the window
// side and its scene objects are real.
class EquipSetTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    testsupport::SetUpWorldContent();
    // The notice row points to the text with one place for the set's number. Set ids count from 0
    // and the text from 1, so set 3 reads as 4.
    InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"}, R"(
      INSERT INTO "Type_UIGameString" VALUES (40113, 'CharMenu_Equipment_PreSetNotice', '', 16100002, '', 'FFFFFF', 0);
      INSERT INTO "Lang_UIString_Kor" VALUES (16100002, '{0}번 장비 세트');)");
    capture.emplace([this](OperationCode op, const std::string& json) { ClientToServer(op, json); });
    player.Job = 1;
    ASSERT_TRUE(me.Make());
    // An empty handler set is put in place before Get() is called, so the engine has no handlers
    // from this source.
    KavraEngine::HandlerSource = [] { return KavraEngine::HandlerSet{}; };
    KavraEngine::Get();
  }
  void ClientToServer(OperationCode op, const std::string& json) {
    // Operation name and JSON body are joined into one string, so a test can compare the complete
    // list of requests, including that nothing else was sent.
    requests.push_back(ToString(op) + " " + json);
  }

  // One window with what it registers: a button object per set, the index being the set id, and a
  // label that stays null for a view without one.
  struct View {
    GUIWndBase* window;
    std::vector<engine::Ref<engine::GameObject>> buttons;
    GUIKavraFont* label;
  };
  View MakeView(const std::string& name, bool withLabel) {
    auto* go = engine::GameObject::Create(name);
    View v{go->AddComponent<GUIWndBase>(), {}, nullptr};
    // The window is added as a bare component and not shown by a window manager, so the test marks
    // it initialised itself.
    v.window->m_bInit = true;
    for (int i = 0; i < 4; ++i) v.buttons.emplace_back(engine::GameObject::Create(name + std::to_string(i)));
    if (withLabel) {
      auto* labelObject = engine::GameObject::Create(name + "Label");
      labelObject->AddComponent<engine::Label>();
      // The fade starts disabled and the label object inactive, so a test that finds them on knows
      // the reply did it.
      labelObject->AddComponent<engine::TweenAlpha>()->SetEnabled(false);
      v.label = labelObject->AddComponent<GUIKavraFont>();
      labelObject->SetActive(false);
    }
    return v;
  }
  static std::vector<bool> Shown(const View& v) {
    std::vector<bool> out;
    for (auto& b : v.buttons) out.push_back(b->activeSelf());
    return out;
  }
  GEquipSetMgr& Sets() { return *GEquipSetMgr::Get(); }

  testsupport::LocalAvatar me;
  // A reference into me, so it must stay declared after it.
  GPlayerData& player = me.data;
  std::vector<std::string> requests;
  // The simulated server in capture mode: requests go to ClientToServer.
  std::optional<testsupport::SimulatedServerCapture> capture;
};

TEST_F(EquipSetTest, ViewsShowTheCurrentSetAndTheReplyLightsTheLabel) {
  player.EquipSet = 1;
  View frame = MakeView("Frame", true);
  View other = MakeView("Other", false);
  // The last argument picks the sense of the buttons. With true only the current set's button is
  // active, with false all but that one, as the two expectations for set 1 show.
  Sets().SetObject(frame.window, frame.buttons, frame.label, true);
  Sets().SetObject(other.window, other.buttons, nullptr, false);
  // The empty button list and null label of this repeated call do not replace the first
  // registration: the frame's buttons and label still respond below.
  Sets().SetObject(frame.window, {}, nullptr, false);  // registered once; refreshes all views
  EXPECT_EQ(Sets().GetRegistrations().size(), 2u);
  EXPECT_EQ(Shown(frame), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(Shown(other), (std::vector<bool>{true, false, true, true}));
  EXPECT_FALSE(frame.label->gameObject()->activeSelf());

  Sets().ChangeEquipSet(1);  // the current set: nothing is sent
  Sets().ChangeEquipSet(3);
  EXPECT_EQ(requests, (std::vector<std::string>{R"(ITEM_CHANGE_EQUIP_SET {"EquipSetId":3})"}));

  // For set 3 this view would turn to true, true, true, false. It keeps the pattern of set 1
  // because its window is disabled.
  other.window->SetEnabled(false);  // disabled windows are skipped
  Sets().SetEquipSetUI(3, true);
  EXPECT_EQ(Shown(frame), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(Shown(other), (std::vector<bool>{true, false, true, true}));
  EXPECT_TRUE(frame.label->gameObject()->activeSelf());
  EXPECT_EQ(frame.label->GetComponent<engine::Label>()->text(), "4번 장비 세트");
  auto* fade = frame.label->GetComponent<engine::TweenAlpha>();
  EXPECT_TRUE(fade->enabled());

  // Closing hides the label while its fade runs and forgets every registration.
  Sets().CloseEquipSet();
  EXPECT_TRUE(Sets().GetRegistrations().empty());
  EXPECT_FALSE(frame.label->gameObject()->activeSelf());
  EXPECT_FALSE(fade->enabled());
  // With no registration left, set 0 reaches no view and the frame keeps showing set 3.
  Sets().SetEquipSetUI(0, false);
  EXPECT_EQ(Shown(frame), (std::vector<bool>{false, false, false, true}));
}

}  // namespace

namespace {

// The change's answer, as the handlers pass it on: the views show the set
// answered and the label says so.
TEST_F(EquipSetTest, TheHandlersAnswerShowsTheSetAndLightsTheLabel) {
  View frame = MakeView("Frame", true);
  Sets().SetObject(frame.window, frame.buttons, frame.label, true);
  // The answer enters through the handlers' window interface and not through the manager, yet must
  // have the same effect as SetEquipSetUI with the label on: id 2 activates the third button and
  // reads as 3.
  GHandlerWindows::Get().SelectEquipSet(2);
  EXPECT_EQ(Shown(frame), (std::vector<bool>{false, false, true, false}));
  EXPECT_TRUE(frame.label->gameObject()->activeSelf());
  EXPECT_EQ(frame.label->GetComponent<engine::Label>()->text(), "3번 장비 세트");
}

}  // namespace
