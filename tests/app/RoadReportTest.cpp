// The run's look at what a player sees: the windows it lists, and the blank
// boxes it finds in them.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/RoadReport.h"
#include "app/TouchScript.h"
#include "engine/Behaviour.h"
#include "engine/Console.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetCollider.h"
#include "net/GPacketWaitUiMgr.h"
#include "support/EngineTest.h"
#include "support/UITest.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIOpenFieldWindow.h"
#include "ui/hud/topbar/GUITopBarWindow.h"

namespace {

// A part of a window that does what it is given as it starts (a row that
// fills its caption or places itself) and, if given, every frame (a list that
// adds a row).
class Part : public engine::Behaviour {
 public:
  std::function<void()> onStart, onUpdate;
  void Start() override {
    if (onStart) onStart();
  }
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

class RoadReportTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    mgr = testsupport::MakeWindowManager();
    ASSERT_NE(mgr, nullptr);
    m_timeOut = GPacketWaitUiMgr::TimeOutSeconds;
  }
  void TearDown() override {
    GPacketWaitUiMgr::TimeOutSeconds = m_timeOut;
    EngineTest::TearDown();
  }
  // Steps `frames` frames, the report polling after each.
  void Frames(RoadReport& report, int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      report.AfterFrame(++m_frame);
    }
  }
  // The blank boxes found below `probe`, by their paths below it.
  static std::vector<std::string> Below(const RoadReport& report, const std::string& probe) {
    std::vector<std::string> out;
    for (const RoadReport::BlankBox& box : report.BlankBoxes())
      if (box.path.rfind(probe + "/", 0) == 0) out.push_back(box.path.substr(probe.size() + 1));
    std::sort(out.begin(), out.end());
    return out;
  }
  // The field window shown, with a panel "Probe" in its content for a test's
  // boxes; null (the test failed) when the window did not show.
  engine::GameObject* ShownProbe() {
    GUIOpenFieldWindow* hud = mgr->ShowUI<GUIOpenFieldWindow>();
    StepUntil([&] { return hud->IsVisible(); }, 10);
    EXPECT_TRUE(hud->IsVisible());
    if (!hud->IsVisible()) return nullptr;
    engine::GameObject* probe = Child(hud->ContentRoot(), "Probe");
    probe->AddComponent<engine::Panel>();
    return probe;
  }
  static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    return engine::GameObject::Create(name, parent->transform());
  }
  static engine::Label* LabelOf(engine::GameObject* parent, const char* name, const std::string& text) {
    engine::Label* label = Child(parent, name)->AddComponent<engine::Label>();
    label->SetText(text);
    return label;
  }
  static engine::GameObject* ButtonOf(engine::GameObject* parent, const char* name) {
    engine::GameObject* go = Child(parent, name);
    go->AddComponent<engine::Widget>();
    go->AddComponent<engine::WidgetCollider>();
    go->AddComponent<engine::Button>();
    return go;
  }

  GUIMgr* mgr = nullptr;
  float m_timeOut = 0;
  int m_frame = 0;
};

// The windows listed are those on a virtual screen: a window the manager
// loads is kept under its hidden root, active a while there, and shows only
// once it is shown.
TEST_F(RoadReportTest, ListsTheWindowsOnTheScreenNotThoseLoadedUnderTheHiddenRoot) {
  std::vector<std::string> lines;
  RoadReport report([&](const std::string& line) { lines.push_back(line); });
  GUIOpenFieldWindow* hud = mgr->LoadUI<GUIOpenFieldWindow>();
  ASSERT_NE(hud, nullptr);
  // Until its parts have started, a loaded window is active under the hidden root.
  ASSERT_TRUE(hud->gameObject()->activeInHierarchy());
  report.AfterFrame(++m_frame);
  Frames(report, 3);
  EXPECT_EQ(report.Windows().count("GUIOpenFieldWindow"), 0u);
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("window shown: GUIOpenFieldWindow", 0) == 0;
  }));
  mgr->ShowUI(hud);
  for (int i = 0; i < 30 && !report.Windows().count("GUIOpenFieldWindow"); ++i) Frames(report, 1);
  EXPECT_EQ(report.Windows().count("GUIOpenFieldWindow"), 1u);
}

// A label a player sees with nothing on it, and a button with nothing on
// it, in a window shown a game second and owed no answer.
TEST_F(RoadReportTest, FindsTheLabelsAndButtonsAPlayerSeesEmptyInASettledWindow) {
  RoadReport report([](const std::string&) {});
  engine::GameObject* probe = ShownProbe();
  ASSERT_NE(probe, nullptr);
  LabelOf(probe, "Empty", "");
  LabelOf(probe, "Spaces", " \n\t\xE3\x80\x80");
  LabelOf(probe, "OnlyMarkup", "[ff0000] [-]");
  LabelOf(probe, "Text", "[ff0000]12[-]");
  LabelOf(probe, "Invisible", "")->SetAlpha(0);
  LabelOf(probe, "Disabled", "")->SetEnabled(false);
  LabelOf(probe, "Inactive", "")->gameObject()->SetActive(false);
  // Below a panel of alpha 0, and outside a clipping panel's region.
  engine::GameObject* faded = Child(probe, "Faded");
  faded->AddComponent<engine::Panel>()->SetAlpha(0);
  LabelOf(faded, "Label", "");
  engine::GameObject* clipped = Child(probe, "Clipped");
  auto* clip = clipped->AddComponent<engine::Panel>();
  clip->SetClipping(engine::PanelClipping::SoftClip);
  clip->SetBaseClipRegion({0, 0, 100, 100});
  LabelOf(clipped, "Inside", "");
  LabelOf(clipped, "Outside", "")->transform()->SetLocalPosition({400, 0, 0});
  // Buttons: nothing on one; a caption, a named sprite, a caption of spaces,
  // a sprite without a name on others; one whose collider is off.
  ButtonOf(probe, "Bare");
  LabelOf(ButtonOf(probe, "Captioned"), "Caption", "확인");
  Child(ButtonOf(probe, "Icon"), "Sprite")->AddComponent<engine::Sprite>()->SetSpriteName("Btn_Close");
  LabelOf(ButtonOf(probe, "SpacesOnly"), "Caption", "  ");
  Child(ButtonOf(probe, "Unnamed"), "Sprite")->AddComponent<engine::Sprite>();
  ButtonOf(probe, "Off")->GetComponent<engine::WidgetCollider>()->SetEnabled(false);
  const std::vector<std::string> expected = {
      "Bare",         "Clipped/Inside", "Empty",       "OnlyMarkup", "Spaces", "SpacesOnly",
      "SpacesOnly/Caption", "Unnamed",
  };

  // Not before the window has been shown a game second.
  Frames(report, 5);
  EXPECT_EQ(Below(report, "ContentRoot/Probe"), std::vector<std::string>{});
  Frames(report, 30);
  EXPECT_EQ(Below(report, "ContentRoot/Probe"), expected);
  for (const RoadReport::BlankBox& box : report.BlankBoxes())
    if (box.path == "ContentRoot/Probe/Bare") {
      EXPECT_TRUE(box.button);
      EXPECT_EQ(box.window, "GUIOpenFieldWindow");
      EXPECT_EQ(RoadReport::Describe(box), "GUIOpenFieldWindow ContentRoot/Probe/Bare (button)");
    }

  // Nor while a request is owed its answer: the window may be waiting for it.
  engine::Console::Info("WaitProtocol Send Op:STAGE_MODE_ARENA");
  Frames(report, 1);
  EXPECT_EQ(Below(report, "ContentRoot/Probe"), std::vector<std::string>{});
  GPacketWaitUiMgr::TimeOutSeconds = 0.5f;  // given up
  Frames(report, 20);
  EXPECT_EQ(Below(report, "ContentRoot/Probe"), expected);

  // Nor a row made in this frame (a list's answer came): its parts start
  // before the frame is drawn, and fill their boxes then (a caption by its
  // text id). Once they have started, an empty one is found. A part that is
  // disabled or inactive never starts, and holds back no box: the buttons
  // whose only caption is such a part are bare.
  LabelOf(ButtonOf(probe, "NewRow"), "Caption", "");
  LabelOf(ButtonOf(probe, "DisabledCaption"), "Caption", "확인")->SetEnabled(false);
  LabelOf(ButtonOf(probe, "InactiveCaption"), "Caption", "확인")->gameObject()->SetActive(false);
  EXPECT_EQ(Below(report, "ContentRoot/Probe"), expected);
  Frames(report, 1);
  std::vector<std::string> withRow = expected;
  withRow.insert(withRow.end(), {"NewRow", "NewRow/Caption", "DisabledCaption", "InactiveCaption"});
  std::sort(withRow.begin(), withRow.end());
  EXPECT_EQ(Below(report, "ContentRoot/Probe"), withRow);
  Frames(report, 5);
  EXPECT_EQ(Below(report, "ContentRoot/Probe"), withRow);
}

// A touch looks at the window it lands in however briefly it has shown: the
// bare button tapped in the window's first frames is found, also in a window
// whose show was still under way when the finger went down (looked at once it
// is shown and its parts have had their first frame, or as the touch found
// it when the touch's frame closes it) and in the window the back key
// reaches, but not in one that closed before it could be looked at.
TEST_F(RoadReportTest, FindsABlankButtonTappedWithinItsWindowsFirstGameSecond) {
  std::vector<std::string> lines;
  RoadReport report([&](const std::string& line) { lines.push_back(line); });
  auto blanks = [&] {
    std::vector<std::string> out;
    for (const std::string& line : lines)
      if (line.rfind("blank box: GUIOpenFieldWindow ContentRoot/Probe", 0) == 0) out.push_back(line);
    return out;
  };
  // Shown, not yet placed among the others: the touch comes before its show is done.
  GUIOpenFieldWindow* hud = mgr->ShowUI<GUIOpenFieldWindow>();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(mgr->IsShowPending(hud));
  engine::GameObject* bare = ButtonOf(Child(hud->ContentRoot(), "Probe"), "Bare");
  EXPECT_TRUE(report.BeforeTouch({0, 0}, bare)) << "a window whose show is under way holds no touch";
  EXPECT_EQ(blanks(), std::vector<std::string>{});
  Frames(report, 1);
  for (int i = 0; i < 10 && mgr->IsShowPending(hud); ++i) Frames(report, 1);
  ASSERT_FALSE(mgr->IsShowPending(hud));
  // Placed in this frame: its parts run their first frame in the next.
  EXPECT_EQ(blanks(), std::vector<std::string>{});
  Frames(report, 1);
  EXPECT_LT(engine::Time::time() - hud->ShowTime(), 1.0f);
  EXPECT_EQ(blanks(), std::vector<std::string>{"blank box: GUIOpenFieldWindow ContentRoot/Probe/Bare (button)"});
  EXPECT_EQ(report.BlankCheckLine(), "blank boxes looked for in: GUIOpenFieldWindow");

  // Shown again, and tapped by a script at once: another bare button.
  mgr->CloseUI(hud, false);
  Frames(report, 2);
  ButtonOf(Child(hud->ContentRoot(), "Probe2"), "Bare");
  mgr->ShowUI(hud);
  StepUntil([&] { return !mgr->IsShowPending(hud) && hud->IsVisible(); }, 10);
  std::string error;
  auto script = TouchScript::Parse("tap Probe2/Bare\n", error);
  ASSERT_TRUE(script) << error;
  for (int frame = 0; frame < 5; ++frame) {  // the tap, its hold and its lift
    script->BeforeFrame(report);
    Frames(report, 1);
    script->AfterFrame(report, frame / 30.0);
  }
  EXPECT_EQ(script->state(), TouchScript::State::Done) << script->failure();
  EXPECT_LT(engine::Time::time() - hud->ShowTime(), 1.0f);
  EXPECT_EQ(blanks(), (std::vector<std::string>{"blank box: GUIOpenFieldWindow ContentRoot/Probe/Bare (button)",
                                                "blank box: GUIOpenFieldWindow ContentRoot/Probe2/Bare (button)"}));

  // The back key goes to the frontmost window: the same for the window it
  // reaches, with a part made in the frame before the key (yet to start): the
  // key is held a frame, and the window looked at once the part has started.
  ButtonOf(Child(hud->ContentRoot(), "Probe4"), "Bare");
  script = TouchScript::Parse("press back\n", error);
  ASSERT_TRUE(script) << error;
  script->BeforeFrame(report);
  Frames(report, 1);
  EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Escape)) << "held a frame";
  script->AfterFrame(report, 0);
  for (int frame = 1; frame < 4; ++frame) {
    script->BeforeFrame(report);
    Frames(report, 1);
    if (frame == 1) {
      EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape)) << "then down";
    }
    script->AfterFrame(report, frame / 30.0);
  }
  EXPECT_EQ(script->state(), TouchScript::State::Done) << script->failure();
  EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Escape)) << "and let go";
  EXPECT_EQ(blanks().back(), "blank box: GUIOpenFieldWindow ContentRoot/Probe4/Bare (button)");

  // Touched while a request is owed its answer, and closed before it came:
  // nothing is left to look at.
  // Its button is made in the frame of the touch, yet to start: the window
  // cannot be looked at before the answer, so the touch is not held for it.
  engine::Console::Info("WaitProtocol Send Op:STAGE_MODE_ARENA");
  Frames(report, 1);
  engine::GameObject* third = ButtonOf(Child(hud->ContentRoot(), "Probe3"), "Bare");
  EXPECT_TRUE(report.BeforeTouch({0, 0}, third)) << "a window owed an answer holds no touch";
  mgr->CloseUI(hud, false);
  GPacketWaitUiMgr::TimeOutSeconds = 0.1f;  // given up
  Frames(report, 10);
  ASSERT_TRUE(report.Unanswered().empty());
  EXPECT_EQ(blanks().size(), 3u);

  // Placed in the frame before a script's tap, with parts made while it was
  // hidden that have yet to start, and closed in the tap's frame: the tap is
  // held a frame, the finger goes down once its parts have started, and the
  // window as the touch found it then stands for it (the third's bare button
  // and the fifth's).
  ButtonOf(Child(hud->ContentRoot(), "Probe5"), "Bare");
  mgr->ShowUI(hud);
  for (int i = 0; i < 10 && (mgr->IsShowPending(hud) || !hud->gameObject()->activeInHierarchy()); ++i) Frames(report, 1);
  script = TouchScript::Parse("tap Probe5/Bare\n", error);
  ASSERT_TRUE(script) << error;
  script->BeforeFrame(report);
  Frames(report, 1);
  EXPECT_EQ(engine::Input::touchCount(), 0) << "held a frame";
  EXPECT_EQ(blanks().size(), 3u);
  script->BeforeFrame(report);
  mgr->CloseUI(hud, false);
  Frames(report, 1);
  EXPECT_EQ(engine::Input::touchCount(), 1) << "then down";
  ASSERT_EQ(blanks().size(), 5u);
  EXPECT_EQ(blanks()[3], "blank box: GUIOpenFieldWindow ContentRoot/Probe3/Bare (button)");
  EXPECT_EQ(blanks()[4], "blank box: GUIOpenFieldWindow ContentRoot/Probe5/Bare (button)");
}

// Parts that start in the frame ahead fill the boxes their start fills before
// the frame is drawn: a caption just made under a button that stands (the
// button is not bare), a label whose row has a part yet to start, a button
// whose first part below has yet to start though its last one has started.
// None is reported, neither before their start nor after it.
TEST_F(RoadReportTest, APartYetToStartHoldsBackTheBoxesItsStartFills) {
  RoadReport report([](const std::string&) {});
  engine::GameObject* probe = ShownProbe();
  ASSERT_NE(probe, nullptr);
  engine::GameObject* captioned = ButtonOf(probe, "Captioned");
  engine::GameObject* row = Child(probe, "Row");
  engine::Label* name = LabelOf(row, "Name", "");
  engine::GameObject* framed = ButtonOf(probe, "Framed");
  engine::Label* framedCaption = LabelOf(framed, "Caption", "");
  Child(framed, "Frame")->AddComponent<engine::Sprite>();
  Frames(report, 35);  // settled, every part started: blank as they stand
  ASSERT_EQ(Below(report, "ContentRoot/Probe"),
            (std::vector<std::string>{"Captioned", "Framed", "Framed/Caption", "Row/Name"}));

  engine::Label* caption = LabelOf(captioned, "Caption", "");
  caption->gameObject()->AddComponent<Part>()->onStart = [caption] { caption->SetText("확인"); };
  row->AddComponent<Part>()->onStart = [name] { name->SetText("Guild Hero"); };
  framedCaption->gameObject()->AddComponent<Part>()->onStart = [framedCaption] { framedCaption->SetText("닫기"); };
  EXPECT_EQ(Below(report, "ContentRoot/Probe"), std::vector<std::string>{}) << "yet to start";
  Frames(report, 1);
  EXPECT_EQ(Below(report, "ContentRoot/Probe"), std::vector<std::string>{}) << "filled as they started";
}

// A touch held a frame for a window's parts yet to start goes down in the
// next frame, once, although the window still has parts yet to start (a list
// that adds a row every frame), and where its object stands once the parts
// have started (a row that places itself as it starts): down there and lifted
// there, not where the touch first found it.
TEST_F(RoadReportTest, AHeldTouchGoesDownInTheNextFrameWhereItsObjectNowStandsAndLiftsThere) {
  std::vector<std::string> lines;
  RoadReport report([&](const std::string& line) { lines.push_back(line); });
  GUIOpenFieldWindow* hud = mgr->ShowUI<GUIOpenFieldWindow>();
  StepUntil([&] { return hud->IsVisible() && !mgr->IsShowPending(hud); }, 10);
  ASSERT_TRUE(hud->IsVisible());
  engine::GameObject* list = Child(hud->ContentRoot(), "List");
  list->AddComponent<Part>()->onUpdate = [list] { Child(list, "Row")->AddComponent<Part>(); };
  Frames(report, 2);  // the list has started, and its rows come
  engine::GameObject* row = Child(hud->ContentRoot(), "Placed");
  row->AddComponent<Part>()->onStart = [row] { row->transform()->SetLocalPosition({200, 100, 0}); };
  engine::GameObject* bare = ButtonOf(row, "Bare");
  for (engine::GameObject* go : {row, bare}) go->SetLayer(hud->gameObject()->layer());
  const auto screen = [&] {
    const engine::Vector3 s = mgr->GetUICamera()->WorldToScreenPoint(bare->transform()->position());
    return engine::Vector2(s.x, s.y);
  };
  const engine::Vector2 first = screen();
  std::string error;
  auto script = TouchScript::Parse("tap Placed/Bare\n", error);
  ASSERT_TRUE(script) << error;
  std::vector<std::optional<engine::Touch>> touches;  // the finger's, frame by frame
  for (int frame = 0; frame < 8 && script->state() == TouchScript::State::Running; ++frame) {
    script->BeforeFrame(report);
    Frames(report, 1);
    touches.push_back(engine::Input::touchCount() ? std::optional(engine::Input::GetTouch(0)) : std::nullopt);
    script->AfterFrame(report, frame / 30.0);
  }
  EXPECT_EQ(script->state(), TouchScript::State::Done) << script->failure();
  const engine::Vector2 now = screen();
  ASSERT_GT((now - first).magnitude(), 100.0f) << "the row placed itself anew";
  ASSERT_GE(touches.size(), 2u);
  EXPECT_FALSE(touches[0]) << "held a frame";
  ASSERT_TRUE(touches[1]) << "then down, held once";
  EXPECT_EQ(touches[1]->phase, engine::TouchPhase::Began);
  EXPECT_LT((touches[1]->position - now).magnitude(), 0.5f) << "where the button stands now";
  ASSERT_TRUE(touches.back());
  EXPECT_EQ(touches.back()->phase, engine::TouchPhase::Ended);
  EXPECT_LT((touches.back()->position - now).magnitude(), 0.5f) << "and lifted there";
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("touch: held a frame for the window's new parts; Bare now at ", 0) == 0;
  }));
}

// A touch at a screen point, with no object aimed at (a tap on a pixel, a
// drag's first touch), looks at the window under the point; the back key,
// with two windows shown, at the frontmost one. Both within the windows'
// first game second, before any look of the end of a step.
TEST_F(RoadReportTest, ATouchAtAPointLooksAtTheWindowUnderItAndTheBackKeyAtTheFrontmost) {
  GUIOpenFieldWindow* hud = mgr->ShowUI<GUIOpenFieldWindow>();
  GUITopBarWindow* bar = mgr->ShowUI<GUITopBarWindow>();
  ASSERT_TRUE(hud && bar);
  StepUntil([&] { return hud->IsVisible() && bar->IsVisible() && !mgr->IsShowPending(hud) && !mgr->IsShowPending(bar); },
            10);
  ASSERT_GT(bar->depth(), hud->depth()) << "the top bar lies in front";
  // A bare button of each window at a point of its own, above what else its window has there.
  auto probe = [&](GUIWindowBase* window, const char* name, engine::Vector3 at) {
    engine::GameObject* go = ButtonOf(Child(window->ContentRoot(), name), "Bare");
    go->SetLayer(window->gameObject()->layer());
    go->transform()->SetLocalPosition(at);
    auto* widget = go->GetComponent<engine::Widget>();
    widget->SetDimensions(60, 60);
    widget->SetDepth(1000);
    const engine::Vector3 s = mgr->GetUICamera()->WorldToScreenPoint(go->transform()->position());
    return std::to_string(static_cast<int>(s.x)) + " " + std::to_string(static_cast<int>(s.y));
  };
  std::vector<std::string> lines;
  RoadReport report([&](const std::string& line) {
    if (line.rfind("blank box: ", 0) == 0 && line.find("/Bare (button)") != std::string::npos) lines.push_back(line);
  });
  auto play = [&](const std::string& text) {
    std::string error;
    auto script = TouchScript::Parse(text, error);
    ASSERT_TRUE(script) << error;
    for (int frame = 0; frame < 6; ++frame) {  // the step, and the frames of its touch
      script->BeforeFrame(report);
      Frames(report, 1);
      script->AfterFrame(report, frame / 30.0);
    }
    EXPECT_EQ(script->state(), TouchScript::State::Done) << script->failure();
  };
  const std::string first = probe(hud, "AtPoint", {-300, -150, 0});
  const std::string second = probe(bar, "DragFrom", {300, -150, 0});
  Frames(report, 1);  // their parts start
  play("tap-at " + first + "\n");
  EXPECT_EQ(lines, std::vector<std::string>{"blank box: GUIOpenFieldWindow ContentRoot/AtPoint/Bare (button)"});
  play("drag " + second + " 0 0 1\n");
  EXPECT_EQ(lines, (std::vector<std::string>{"blank box: GUIOpenFieldWindow ContentRoot/AtPoint/Bare (button)",
                                             "blank box: GUITopBarWindow ContentRoot/DragFrom/Bare (button)"}));
  probe(hud, "Behind", {-300, 150, 0});
  probe(bar, "Front", {300, 150, 0});
  play("press back\n");
  EXPECT_EQ(lines.back(), "blank box: GUITopBarWindow ContentRoot/Front/Bare (button)");
  EXPECT_EQ(lines.size(), 3u) << "the window behind is not looked at";
  EXPECT_LT(engine::Time::time() - hud->ShowTime(), 1.0f);
}

}  // namespace
