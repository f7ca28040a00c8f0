// The talking-NPC panel: the states of one NPC from the contents table (first
// row of a state, the avatar's name in "{0}"), what entering a state presents
// (animation then loop, voice, label, button), the repetition cycle and what
// showing and closing give back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GUtil_Random.h"
#include "engine/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/TemplateFields.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "support/Wave.h"
#include "support/WorldFixture.h"
#include "ui/framework/render3d/GUI3dNpc.h"
#include "ui/framework/render3d/GUI3dRenderMgr.h"
#include "ui/hud/GUIStateMessenger.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

using S = Type_NpcState;

// A panel of NPC 60002 whose test can edit the loaded states.
class TestNpcPanel : public GUIStateMessenger {
 public:
  void onInitialize() override {
    m_TargetIndex = 60002;
    GUIStateMessenger::onInitialize();
  }
  GSimpleStateUIData& Edit(Type_NpcState state) { return m_MainData[state]; }
  size_t CaptionCount() const { return m_ButtonsContext.size(); }
};

const char* const kPanel = R"({"root": {"name": "NpcPanel", "components": [{"type": "TestNpcPanel", "fields": {
    "m_Labels": [{"$ref": 1}, {"$ref": 2}], "m_Buttons": [{"$ref": 3}, {"$ref": 4}], "m_Speaker3D": {"$ref": 5}}}],
  "children": [
    {"name": "Speaker3D", "components": [{"type": "Texture", "fields": {"width": 400, "height": 400}},
                                         {"type": "GUI3dUITexture", "id": 5}]},
    {"name": "Line0", "components": [{"type": "Label"}, {"type": "GUIKavraFont", "id": 1}]},
    {"name": "Line1", "active": false, "components": [{"type": "Label"}, {"type": "GUIKavraFont", "id": 2}]},
    {"name": "Button0", "id": 3, "active": false, "children": [{"name": "Caption", "components": [{"type": "Label"}, {"type": "GUIKavraFont"}]}]},
    {"name": "Button1", "id": 4, "active": false, "children": [{"name": "Caption", "components": [{"type": "Label"}, {"type": "GUIKavraFont"}]}]}]}})";

class GUIStateMessengerTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    engine::RegisterComponent<TestNpcPanel>("TestNpcPanel").Base("GUIStateMessenger");
    // NPC 60002: state 2 twice (the row of ID 11 comes first), state 1 names
    // the character, state 3 keeps its placeholder; NPC 60001 has one state.
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"}, R"SQL(
      INSERT INTO "Lang_UIString_Kor" VALUES (97001, '어서 오세요 {0}님'), (97002, '무엇을 도와드릴까요'),
        (97003, '다른 줄'), (97004, '{0} 그대로');
      INSERT INTO "Type_UIGameString" VALUES (97001, 'Npc_Hello', '', 97001, '', 'FFFFFF', 0),
        (97002, 'Npc_Help', '', 97002, '', 'FFFFFF', 0), (97003, 'Npc_Other', '', 97003, '', 'FFFFFF', 0),
        (97004, 'Npc_Raw', '', 97004, '', 'FFFFFF', 0);
      INSERT INTO "Npc_Contents" VALUES
        (11, 60002, 2, 'Talk', 'Idle', 97002, 'voice_help', '', 0, 0),
        (12, 60002, 1, 'Bow', 'Idle', 97001, 'voice_hello', '', 0, 1),
        (13, 60002, 2, 'Other', 'Other', 97003, '', '', 0, 0),
        (14, 60002, 3, '', '', 97004, '', '', 0, 0),
        (15, 60001, 1, 'Wave', 'Idle', 97003, '', '', 0, 0);)SQL");
    for (const char* clip : {"voice_hello", "voice_help"}) {
      const std::string path = std::string("Sound/VOICE/") + clip;
      Put(path + ".wav", testsupport::WaveBytes(5));
      Put(path + ".prefab", R"({"version": 1, "root": {"name": ")" + std::string(clip) +
                                R"(", "components": [{"type": "AudioSource", "fields": {"clip": {"$asset": ")" + path +
                                R"("}, "playOnAwake": false}}]}})");
    }
    me.data.Name = "용사";
    me.data.Job = 1;
    ASSERT_NE(me.Make(), nullptr);
    std::string error;
    auto t = engine::ObjectTemplate::Parse(kPanel, "NpcPanel", &error);
    ASSERT_TRUE(t) << error;
    panel = t->Instantiate()->GetComponent<TestNpcPanel>();
    ASSERT_NE(panel, nullptr);
    Step();  // the part starts: the states load
    testsupport::RecordingRes::Log().clear();
  }
  void TearDown() override {
    GUtil::GetRandomKnobs().scripted.clear();
    me.Remove();
    UITest::TearDown();
  }
  std::string Text(int label) const { return panel->m_Labels[static_cast<size_t>(label)]->m_LabelText; }
  bool Shows(int label) const { return panel->m_Labels[static_cast<size_t>(label)]->gameObject()->activeSelf(); }
  bool ButtonShows(int button) const { return panel->m_Buttons[static_cast<size_t>(button)]->activeSelf(); }
  std::vector<std::string> Played() const {
    std::vector<std::string> out;
    for (const std::string& line : testsupport::RecordingRes::Log())
      if (auto at = line.find("ChangeAnimation "); at != std::string::npos) out.push_back(line.substr(at + 16));
    return out;
  }
  testsupport::RecordingRes* Model() const {
    GUI3dNpc* npc = panel->Npc3D();
    return npc ? npc->GetComponentInChildren<testsupport::RecordingRes>(true) : nullptr;
  }

  testsupport::LocalAvatar me;
  TestNpcPanel* panel = nullptr;
};

TEST_F(GUIStateMessengerTest, TheFirstRowOfAStateWinsAndOnlyRowsThatNameTheCharacterGetTheName) {
  const auto& states = panel->MainData();
  ASSERT_EQ(states.size(), 3u);
  // Load order is table order: state 2 (row 11), 1, 3.
  std::vector<S> keys;
  for (const auto& [key, data] : states) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<S>{S::State02, S::State01, S::State03}));
  const auto& help = states.find(S::State02)->second;
  EXPECT_EQ(help.AnimName, "Talk");
  EXPECT_EQ(help.LabelContext, "무엇을 도와드릴까요");
  EXPECT_EQ(states.find(S::State01)->second.LabelContext, "어서 오세요 용사님");
  EXPECT_EQ(states.find(S::State03)->second.LabelContext, "{0} 그대로");
  for (const auto& [key, data] : states) {
    EXPECT_EQ(data.LabelIdx, 0);
    EXPECT_EQ(data.ButtonIdx, -2);
    EXPECT_FALSE(data.Repetion);
  }
  EXPECT_EQ(panel->CaptionCount(), 2u);
  panel->LoadData(60001);  // states are loaded: another NPC changes nothing
  EXPECT_EQ(panel->MainData().size(), 3u);
  EXPECT_EQ(panel->MainData().find(S::State01)->second.AnimName, "Bow");
}

TEST_F(GUIStateMessengerTest, EnteringAStatePlaysItsAnimationThenItsLoopAndSpeaksItsLine) {
  EXPECT_EQ(GUI3dRenderMgr::Get()->RenderCount(), 0u);
  panel->ChangeState(S::State01, 2);
  EXPECT_EQ(panel->CurState(), S::State01);
  Step(3);  // the model's resource loads; the animation asked for plays then
  ASSERT_NE(Model(), nullptr);
  EXPECT_EQ(GUI3dRenderMgr::Get()->RenderCount(), 1u);
  ASSERT_EQ(Played().size(), 1u);
  EXPECT_NE(Played()[0].find("Bow"), std::string::npos);
  EXPECT_FALSE(Model()->m_LastPlay.m_IsLoop);
  Model()->EndClip();
  ASSERT_EQ(Played().size(), 2u);
  EXPECT_NE(Played()[1].find("Idle"), std::string::npos);
  EXPECT_TRUE(Model()->m_LastPlay.m_IsLoop);
  ASSERT_NE(panel->Voice(), nullptr);
  EXPECT_EQ(panel->Voice()->gameObject()->GetName().find("voice_hello") != std::string::npos, true);
  // Label 0 is the label shown from the start: only its text changes.
  EXPECT_EQ(Text(0), "어서 오세요 용사님");
  EXPECT_TRUE(Shows(0));
  EXPECT_FALSE(Shows(1));
  EXPECT_FALSE(ButtonShows(0));
  EXPECT_FALSE(ButtonShows(1));

  // State 3 has no animation: its text shows, the model plays nothing new,
  // the voice of state 1 goes on.
  engine::AudioSource* voice = panel->Voice();
  panel->ChangeState(S::State03, 2);
  EXPECT_EQ(Text(0), "{0} 그대로");
  EXPECT_EQ(Played().size(), 2u);
  EXPECT_EQ(panel->Voice(), voice);

  // Max enters the current state again, animation and sound included.
  panel->ChangeState(S::State02, 2);
  testsupport::RecordingRes::Log().clear();
  panel->ChangeState(S::Max, 2);
  EXPECT_EQ(panel->CurState(), S::State02);
  ASSERT_EQ(Played().size(), 1u);
  EXPECT_NE(Played()[0].find("Talk"), std::string::npos);
  ASSERT_NE(panel->Voice(), nullptr);
  EXPECT_TRUE(panel->Voice()->isPlaying());
}

TEST_F(GUIStateMessengerTest, LabelAndButtonIndexesShowHideOrLeaveTheirWidgets) {
  struct Case {
    int32_t label, button;
    const char* text0;
    const char* text1;
    bool shows0, shows1, button0, button1;
  };
  // One after another on one panel, each case starting where the last ended.
  const std::vector<Case> cases = {
      {1, 1, "", "어서 오세요 용사님", false, true, false, true},    // label 1 replaces label 0; button 1 shows
      {-1, 0, "", "어서 오세요 용사님", false, true, true, true},    // labels left alone; button 0 shows too
      {0, -1, "어서 오세요 용사님", "어서 오세요 용사님", true, false, true, true},  // back to label 0
      {-2, -2, "어서 오세요 용사님", "어서 오세요 용사님", false, false, false, false},  // all hidden
      {5, 7, "어서 오세요 용사님", "어서 오세요 용사님", false, false, false, false},   // beyond the lists
  };
  panel->Edit(S::State01).ButtonContext = "구매";
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    panel->Edit(S::State01).LabelIdx = c.label;
    panel->Edit(S::State01).ButtonIdx = c.button;
    panel->ChangeState(S::State01, 2);
    EXPECT_EQ(Text(0), c.text0);
    EXPECT_EQ(Text(1), c.text1);
    EXPECT_EQ(Shows(0), c.shows0);
    EXPECT_EQ(Shows(1), c.shows1);
    EXPECT_EQ(ButtonShows(0), c.button0);
    EXPECT_EQ(ButtonShows(1), c.button1);
  }
  EXPECT_EQ(panel->m_Buttons[1]->GetComponentInChildren<GUIKavraFont>(true)->m_LabelText, "구매");
  EXPECT_EQ(panel->CurLabelIdx(), 0);
}

TEST_F(GUIStateMessengerTest, RepeatingStatesCycleOnTheTimerBackToTheFirstRepeatingOneInLoadOrder) {
  // Load order is 2, 1, 3: with 1 and 3 repeating besides 2... only 2 and 3
  // repeat, so after 3 the cycle returns to 2 (first repeating in load order).
  panel->Edit(S::State02).Repetion = true;
  panel->Edit(S::State03).Repetion = true;
  panel->ChangeState(S::State02, 1.0f);
  EXPECT_TRUE(panel->IsRepeating());
  std::vector<S> seen;
  for (int frame = 0; frame < 35; ++frame) {  // 3.5 s in tenths
    Step(1, 0.1f);
    if (seen.empty() || seen.back() != panel->CurState()) seen.push_back(panel->CurState());
  }
  EXPECT_EQ(seen, (std::vector<S>{S::State02, S::State03, S::State02, S::State03}));

  // A state that does not repeat stops the timer.
  panel->ChangeState(S::State01, 1.0f);
  Step(30, 0.1f);
  EXPECT_EQ(panel->CurState(), S::State01);
  EXPECT_FALSE(panel->IsRepeating());

  // A repeating state whose next state is missing goes to the first repeating one.
  panel->Edit(S::State02).Repetion = false;
  panel->ChangeState(S::State03, 0.5f);
  Step(8, 0.1f);
  EXPECT_EQ(panel->CurState(), S::State03);
  EXPECT_TRUE(panel->IsRepeating());
}

TEST_F(GUIStateMessengerTest, ShowingAndClosingGiveTheModelBackAndClosingStopsTheVoice) {
  panel->ChangeState(S::State01, 2);
  ASSERT_NE(panel->Npc3D(), nullptr);
  panel->onShow({});
  EXPECT_EQ(panel->Npc3D(), nullptr);
  EXPECT_EQ(GUI3dRenderMgr::Get()->RenderCount(), 0u);
  panel->ChangeState(S::State02, 2);  // a fresh model
  ASSERT_NE(panel->Npc3D(), nullptr);
  engine::AudioSource* voice = panel->Voice();
  ASSERT_NE(voice, nullptr);
  panel->onClose();
  EXPECT_EQ(panel->Npc3D(), nullptr);
  EXPECT_EQ(panel->Voice(), nullptr);
  EXPECT_FALSE(voice->isPlaying());
  EXPECT_EQ(GUI3dRenderMgr::Get()->RenderCount(), 0u);
  EXPECT_EQ(panel->CurState(), S::State02);  // the state survives closing
  EXPECT_EQ(panel->MainData().size(), 3u);
}

TEST_F(GUIStateMessengerTest, WithoutStatesAChangeWarnsAndWithoutAModelAnAnimationChangeDoesNothing) {
  std::string error;
  auto t = engine::ObjectTemplate::Parse(R"({"root": {"name": "Empty", "components": [{"type": "GUIStateMessenger"}]}})",
                                         "Empty", &error);
  ASSERT_TRUE(t) << error;
  auto* empty = t->Instantiate()->GetComponent<GUIStateMessenger>();
  Step();
  empty->ChangeState(S::State01, 2);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "State Cnt is 0. Table Check"));
  EXPECT_EQ(empty->CurState(), S::None);

  panel->OnChangeAnimation();
  EXPECT_TRUE(Played().empty());
  panel->ChangeState(S::State01, 2);
  Step(3);
  testsupport::RecordingRes::Log().clear();
  GUtil::GetRandomKnobs().scripted = {2};
  panel->OnChangeAnimation();
  ASSERT_EQ(Played().size(), 1u);
  EXPECT_NE(Played()[0].find("Common_Emotion_Speak"), std::string::npos);
}

}  // namespace
