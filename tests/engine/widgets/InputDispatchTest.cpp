/*
 * These tests inject touches and keys, let frames run and compare the exact order in which events
 * arrive. Object handlers and the global listeners can append to one shared log, which makes their
 * relative order visible, with global entries marked by a star. Taking the log empties it, so an
 * expectation covers just what happened since the previous take. Small components defined between
 * the tests stand in for game code that destroys objects, claims keys or watches the phases of a
 * frame. Many steps depend on the touch, selection or focus left by the step before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "InterfaceTest.h"
#include "engine/ObjectTemplate.h"
#include "engine/tween/Tweens.h"
#include "engine/TemplateFields.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/WidgetComponentTypes.h"

using namespace engine;
using testsupport::EventRecorder;

namespace {

class InputDispatchTest : public testsupport::InterfaceTest {
 protected:
  // Recorders keep a pointer to this vector, so it has to stay the same object for the whole test.
  std::vector<std::string> log;

  // Several recorded objects share the log, so their entries interleave in the order of dispatch.
  EventRecorder* Record(GameObject* go) {
    auto* r = go->AddComponent<EventRecorder>();
    r->log = &log;
    return r;
  }
  // Every global list writes "*Event(Name,value)".
  void ListenGlobally() {
    // The null case is needed because a key pressed with nothing selected is reported without an
    // object, as in "*Key(null,49)".
    auto name = [](GameObject* go) { return go ? go->GetName() : std::string("null"); };
    auto b = [](bool v) { return std::string(v ? "1" : "0"); };
    auto& l = InterfaceCamera::listeners();
    // The helpers name and b are copied into the handlers, because they are locals of this method
    // and the handlers run long after it has returned.
    l.onHover += [this, name, b](GameObject* go, bool v) { log.push_back("*Hover(" + name(go) + "," + b(v) + ")"); };
    l.onPress += [this, name, b](GameObject* go, bool v) { log.push_back("*Press(" + name(go) + "," + b(v) + ")"); };
    l.onSelect += [this, name, b](GameObject* go, bool v) { log.push_back("*Select(" + name(go) + "," + b(v) + ")"); };
    l.onClick += [this, name](GameObject* go) { log.push_back("*Click(" + name(go) + ")"); };
    l.onDoubleClick += [this, name](GameObject* go) { log.push_back("*DoubleClick(" + name(go) + ")"); };
    l.onDragStart += [this, name](GameObject* go) { log.push_back("*DragStart(" + name(go) + ")"); };
    // Just the horizontal part of the movement is written, cut to a whole number, so a move from
    // -195 to -100 reads as 95.
    l.onDrag += [this, name](GameObject* go, Vector2 d) {
      log.push_back("*Drag(" + name(go) + "," + std::to_string(static_cast<int>(d.x)) + ")");
    };
    l.onDragOver += [this, name](GameObject* go, GameObject* o) { log.push_back("*DragOver(" + name(go) + "," + name(o) + ")"); };
    l.onDragOut += [this, name](GameObject* go, GameObject* o) { log.push_back("*DragOut(" + name(go) + "," + name(o) + ")"); };
    l.onDragEnd += [this, name](GameObject* go) { log.push_back("*DragEnd(" + name(go) + ")"); };
    l.onDrop += [this, name](GameObject* go, GameObject* o) { log.push_back("*Drop(" + name(go) + "," + name(o) + ")"); };
    l.onKey += [this, name](GameObject* go, KeyCode k) {
      log.push_back("*Key(" + name(go) + "," + std::to_string(static_cast<int>(k)) + ")");
    };
    l.onTooltip += [this, name, b](GameObject* go, bool v) { log.push_back("*Tooltip(" + name(go) + "," + b(v) + ")"); };
  }
  // Swapping with an empty vector clears the log in place, so the pointers held by the recorders
  // stay valid.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }
  Panel* PanelAt(const std::string& name, int depth) {
    auto* go = GameObject::Create(name, root->transform());
    auto* p = go->AddComponent<Panel>();
    p->SetDepth(depth);
    return p;
  }
  // This asks the raycast directly and runs no frame, so probing a point sends no events through
  // the input. A miss is reported as "none", a name no test object may therefore use.
  std::string HitAt(Vector2 world) {
    InterfaceHit hit;
    return InterfaceCamera::Raycast(ScreenOf(world), hit) ? hit.object->GetName() : "none";
  }
};

TEST_F(InputDispatchTest, TheTouchGoesToTheHighestPanelThenTheHighestWidget) {
  Panel* a = PanelAt("PanelA", 1);
  Panel* b = PanelAt("PanelB", 2);
  Panel* c = PanelAt("Clipped", 3);
  // Low spans x -100 to 100 and High spans x -50 to 150, so they overlap around the origin and
  // High wins there by depth, 9 against 5.
  Box("Low", a->transform(), {0, 0}, 200, 200, 5);
  Box("High", a->transform(), {50, 0}, 200, 200, 9);
  Box("Top", b->transform(), {-75, 0}, 100, 100, 0);                                   // lower widget, higher panel
  Box("Off", b->transform(), {125, 0}, 100, 100, 50)->GetComponent<WidgetCollider>()->SetEnabled(false);
  Box("Cover", a->transform(), {0, 0}, 400, 400, 100, false);                         // drawn on top, not touchable
  GameObject* other = Box("OtherLayer", b->transform(), {-300, 0}, 100, 100, 60);
  other->SetLayer(8);
  // The mask clears bit 8, so the camera skips OtherLayer despite its depth of 60, and the probe
  // at x -300 finds nothing.
  camera->cullingMask = ~(1 << 8);
  c->SetClipping(PanelClipping::SoftClip);
  // The clip region is relative to the panel, so it covers x 250 to 350 and y -50 to 50 in the
  // root's space.
  c->transform()->SetLocalPosition({300, 0, 0});
  c->SetBaseClipRegion({0, 0, 100, 100});
  Box("InClip", c->transform(), {0, 80}, 100, 100, 1);  // y 30..130, region -50..50
  GameObject* hidden = Box("Hidden", b->transform(), {0, 0}, 50, 50, 99);
  hidden->SetActive(false);

  struct Case {
    Vector2 at;
    const char* expected;
  };
  // At (-80, 0) Top wins over Low through its panel, although its own depth is 0. At (-90, 90) the
  // point is above Top and left of High, which leaves Low. At (125, 0) the disabled collider of
  // Off is passed over for High. InClip is hit at y 40, but y 100 is cut away by the clip region
  // even though the box reaches 130.
  for (const Case& k : {Case{{0, 0}, "High"}, Case{{-80, 0}, "Top"}, Case{{-90, 90}, "Low"}, Case{{125, 0}, "High"},
                        Case{{-300, 0}, "none"}, Case{{300, 40}, "InClip"}, Case{{300, 100}, "none"},
                        Case{{600, 300}, "none"}})
    EXPECT_EQ(HitAt(k.at), k.expected) << k.at.x << "," << k.at.y;

  // Through the input: the world point of the hit is kept.
  Tap({10, 20});
  EXPECT_EQ(InterfaceCamera::selectedObject()->GetName(), "High");
  EXPECT_EQ(InterfaceCamera::lastWorldPosition(), Vector3(10, 20, 0));
}

TEST_F(InputDispatchTest, ATapPressesSelectsAndClicksGlobalListsFirst) {
  GameObject* a = Box("A", nullptr, {0, 0}, 100, 100, 1);
  Record(a);
  ListenGlobally();
  Down({0, 0});
  EXPECT_EQ(Take(), (std::vector<std::string>{"*Hover(A,1)", "A.Hover(1)", "*Press(A,1)", "A.Press(1)", "*Select(A,1)",
                                              "A.Select(1)"}));
  Up({0, 0});
  // On release the hover ends before the click is reported, so a click handler runs when its
  // object is no longer hovered.
  EXPECT_EQ(Take(), (std::vector<std::string>{"*Press(A,0)", "A.Press(0)", "*Hover(A,0)", "A.Hover(0)", "*Click(A)",
                                              "A.Click"}));
  // A second tap soon after: a double click; the selection stays.
  Tap({0, 0});
  std::vector<std::string> second = Take();
  ASSERT_GE(second.size(), 2u);
  // Just the last two entries are compared, since the second tap also logs its hover and press
  // events first.
  EXPECT_EQ(second[second.size() - 2], "*DoubleClick(A)");
  EXPECT_EQ(second.back(), "A.DoubleClick");
  EXPECT_EQ(std::count(second.begin(), second.end(), "A.Select(1)"), 0);
  // A third one is a click again, and a tap on nothing deselects.
  Tap({0, 0});
  // The double click used up the count, so a quick third tap starts over as a single click.
  EXPECT_EQ(Take().back(), "A.Click");
  Tap({500, 300});
  // Empty space gets no hover or press entries; the change of selection is all that is logged.
  EXPECT_EQ(Take(), (std::vector<std::string>{"*Select(A,0)", "A.Select(0)"}));
  EXPECT_EQ(InterfaceCamera::selectedObject(), nullptr);
}

TEST_F(InputDispatchTest, ADragStartsPastTheThresholdAndDropsOnTheObjectUnderTheFinger) {
  GameObject* back = Box("Back", nullptr, {0, 0}, 1280, 720, 0);
  GameObject* card = Box("Card", nullptr, {-200, 0}, 100, 100, 5);
  GameObject* slot = Box("Slot", nullptr, {200, 0}, 100, 100, 5);
  for (GameObject* go : {back, card, slot}) Record(go);
  Down({-200, 0});
  // Listening starts after the press, and the take that follows drops the press events, so the
  // checks below see the movement alone.
  ListenGlobally();
  Take();
  MoveTo({-195, 0});  // 5 pixels: not a drag yet
  EXPECT_TRUE(Take().empty());
  MoveTo({-100, 0});  // off the card, over the background
  // The drag distance is measured from the previous position: -195 to -100 gives 95, not the 100
  // travelled since the press. The start is reported for Card although the finger has already left
  // it, because Card is the object that was pressed.
  EXPECT_EQ(Take(), (std::vector<std::string>{"*Hover(Card,0)", "Card.Hover(0)", "*DragStart(Card)", "Card.DragStart",
                                              "*DragOver(Back,Card)", "Back.DragOver(Card)", "*Drag(Card,95)",
                                              "Card.Drag(95,0)"}));
  MoveTo({200, 0});
  EXPECT_EQ(Take(), (std::vector<std::string>{"*DragOut(Back,Card)", "Back.DragOut(Card)", "*DragOver(Slot,Card)",
                                              "Slot.DragOver(Card)", "*Drag(Card,300)", "Card.Drag(300,0)"}));
  Up({200, 0});
  // The object below is left first, then the drag and the press end, and the drop comes last. Card
  // gets no hover event here, since its hover ended when the finger moved off it.
  EXPECT_EQ(Take(), (std::vector<std::string>{"*DragOut(Slot,Card)", "Slot.DragOut(Card)", "*DragEnd(Card)",
                                              "Card.DragEnd", "*Press(Card,0)", "Card.Press(0)", "*Drop(Slot,Card)",
                                              "Slot.Drop(Card)"}));
  // Released back on the card itself: no drop and no click.
  Down({-200, 0});
  // This move of 100 pixels starts the drag, so returning to the starting point does not turn the
  // release back into a click.
  MoveTo({-100, 0});
  MoveTo({-200, 0});
  Take();
  Up({-200, 0});
  std::vector<std::string> end = Take();
  EXPECT_EQ(std::count(end.begin(), end.end(), "Card.Drop(Card)"), 0);
  EXPECT_EQ(std::count(end.begin(), end.end(), "Card.Click"), 0);
  // Coming back over the card made it hovered again, so the release has a hover to end.
  EXPECT_EQ(end.back(), "Card.Hover(0)");
}

// Destroys its object when pressed, at once or at the end of the frame.
class DestroyOnPress : public Behaviour, public InterfaceEventHandler {
 public:
  bool immediately = true;
  GameObject* victim = nullptr;
  void OnPress(bool down) override {
    // The release is ignored, so one tap asks for the destruction once.
    if (!down) return;
    // Without a victim the component destroys the object it sits on, which means its own handler
    // is still running while that object goes away.
    GameObject* go = victim ? victim : gameObject();
    if (immediately) Object::DestroyImmediate(go);
    else Object::Destroy(go);
  }
};

TEST_F(InputDispatchTest, AHandlerMayDestroyItsTargetOrItsWholeTreeDuringTheDispatch) {
  ListenGlobally();
  for (bool immediately : {true, false}) {
    SCOPED_TRACE(immediately ? "destroyed at once" : "destroyed at the end of the frame");
    GameObject* window = GameObject::Create("Window", root->transform());
    GameObject* button = Box("Button", window->transform(), {0, 0}, 100, 100, 3);
    auto* destroyer = button->AddComponent<DestroyOnPress>();
    destroyer->immediately = immediately;
    // The victim is the parent of the pressed button, so the target disappears as part of a larger
    // tree and not by a direct call on it.
    destroyer->victim = window;
    Record(button);  // after the destroyer: never reached
    // The reference turns false once the window is destroyed, whereas the raw pointer must not be
    // used after the press.
    Ref<GameObject> watch(window);
    Down({0, 0});
    // The recorder still gets the hover, because the destroyer reacts to presses alone. After the
    // press neither "Button.Press(1)" nor a selection follows, in the deferred case as well.
    EXPECT_EQ(Take(), (std::vector<std::string>{"*Hover(Button,1)", "Button.Hover(1)", "*Press(Button,1)"}));
    EXPECT_FALSE(watch);
    // The pressed object is gone, so the release has no target and even the global lists stay
    // silent.
    Up({0, 0});
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(InterfaceCamera::selectedObject(), nullptr);
  }
  // A global listener that destroys the object keeps its own callbacks from running.
  GameObject* b = Box("B", nullptr, {0, 0}, 100, 100, 1);
  Record(b);
  // This handler joins the logging one added by ListenGlobally, so the global press entry may
  // still appear; the check below therefore counts just the object's own entry.
  InterfaceCamera::listeners().onPress += [](GameObject* go, bool) { Object::DestroyImmediate(go); };
  Down({0, 0});
  std::vector<std::string> got = Take();
  EXPECT_EQ(std::count(got.begin(), got.end(), "B.Press(1)"), 0);
  Up({0, 0});
  // The input goes on with the next object.
  GameObject* c = Box("C", nullptr, {0, 0}, 100, 100, 1);
  Record(c);
  // Clearing removes the logging handler together with the destroying one. The last check does not
  // need it, as it looks at the final click entry.
  InterfaceCamera::listeners().onPress.Clear();
  Take();
  Tap({0, 0});
  EXPECT_EQ(Take().back(), "C.Click");
}

TEST_F(InputDispatchTest, KeysGoToTheSelectionAndATextInputTakesTheFocus) {
  GameObject* field = Box("Name", nullptr, {0, 0}, 200, 40, 1);
  auto* input = field->AddComponent<InputField>();
  int submitted = 0;
  EventDelegate::Add(input->onSubmit, [&] { ++submitted; });
  ListenGlobally();
  // Nothing is selected yet, so the key goes to the global list with a null object. The key code
  // is logged as its number, 49 for Alpha1.
  Input::SetKey(KeyCode::Alpha1, true);
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"*Key(null,49)"}));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha1));
  // The key is still held, so the second frame ends its "down" state but not its pressed state,
  // and it is not reported again.
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Alpha1));
  EXPECT_TRUE(Input::GetKey(KeyCode::Alpha1));

  EXPECT_FALSE(InterfaceCamera::inputHasFocus());
  Tap({0, 0});
  EXPECT_TRUE(InterfaceCamera::inputHasFocus());
  input->Insert("ab");
  // Both keys arrive in the same frame and are handled in order: Backspace shortens "ab" to "a",
  // then Return submits once.
  Input::SetKey(KeyCode::Backspace, true);
  Input::SetKey(KeyCode::Return, true);
  Take();
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"*Key(Name,8)", "*Key(Name,13)"}));
  EXPECT_EQ(input->value(), "a");
  EXPECT_EQ(submitted, 1);
  // The field spans x -100 to 100, so this tap misses it and takes the focus away. Inserted text
  // is then dropped and the value stays "a".
  Tap({400, 0});
  EXPECT_FALSE(InterfaceCamera::inputHasFocus());
  input->Insert("ignored");
  EXPECT_EQ(input->value(), "a");
}

// Takes Escape as the back key, the way a window manager does.
class BackKey : public Behaviour, public GUIEventListener {
 public:
  int backs = 0;
  bool focusWasFree = false;
  void OnGUI(Event& e) override {
    // Key releases are not counted, and a focused text input keeps Escape for itself.
    if (e.type == EventType::KeyDown && e.keyCode == KeyCode::Escape && !InterfaceCamera::inputHasFocus()) {
      ++backs;
      e.Use();
    }
  }
};

TEST_F(InputDispatchTest, InjectedKeysAlsoReachTheImmediateModeListeners) {
  // The listener sits on an object outside the interface root and is not selected, yet the
  // injected key reaches it.
  auto* back = GameObject::Create("Manager")->AddComponent<BackKey>();
  Input::SetKey(KeyCode::Escape, true);
  Step();
  EXPECT_EQ(back->backs, 1);
  Input::SetKey(KeyCode::Escape, false);
  Step();
  EXPECT_EQ(back->backs, 1);
  // While a text input has the focus the key is the input's.
  Box("Name", nullptr, {0, 0}, 200, 40, 1)->AddComponent<InputField>();
  Tap({0, 0});
  Input::SetKey(KeyCode::Escape, true);
  Step();
  EXPECT_EQ(back->backs, 1);
}

// Writes what it sees in Update and LateUpdate.
class PhaseProbe : public Behaviour, public InterfaceEventHandler {
 public:
  // This pointer and the watched widget must both be set before the first frame runs, because the
  // update methods use them without a null check.
  std::vector<std::string>* log = nullptr;
  Widget* watched = nullptr;
  void OnPress(bool down) override { log->push_back(down ? "press" : "release"); }
  void Update() override { log->push_back("update " + std::to_string(watched->width())); }
  void LateUpdate() override {
    log->push_back("late " + std::to_string(watched->width()));
    // Changing the depth this late in each frame lets a test see whether panels refresh after the
    // late updates.
    watched->SetDepth(watched->depth() + 1);
  }
};

TEST_F(InputDispatchTest, InputRunsBeforeTheUpdatesAndTweensBetweenUpdateAndLateUpdate) {
  GameObject* a = Box("A", nullptr, {0, 0}, 100, 100, 1);
  auto* probe = a->AddComponent<PhaseProbe>();
  probe->log = &log;
  probe->watched = a->GetComponent<Widget>();
  // One frame passes before the tween is made, and its entries are cleared below, so the expected
  // log starts with the press.
  Step();  // started
  // The tween runs from 100 to 200 in 1/15 s, which is two frames of 1/30 s, so the width goes to
  // 150 and then 200.
  Tweens::Value([w = probe->watched] { return static_cast<float>(w->width()); },
                [w = probe->watched](const float& v) { w->SetWidth(static_cast<int>(v)); }, 200, 1.0f / 15.0f)
      ->SetEase(Ease::Linear);
  log.clear();
  Down({0, 0});
  // The finger is already down, so this second call adds a frame without another press entry.
  Down({0, 0});
  // In the first frame Update still sees 100 and LateUpdate already sees 150, which places the
  // tween between them. The second frame repeats this with 150 and 200.
  EXPECT_EQ(log, (std::vector<std::string>{"press", "update 100", "late 150", "update 150", "late 200"}));
  // Panels refresh after the late updates: they see this frame's depth.
  EXPECT_EQ(rootPanel->widgets().front()->depth(), probe->watched->depth());
}

TEST_F(InputDispatchTest, HoldingStillShowsTheTooltipUntilRelease) {
  GameObject* a = Box("A", nullptr, {0, 0}, 100, 100, 1);
  Record(a);
  uiCamera->tooltipDelay = 0.5f;
  Down({0, 0});
  Take();
  // With frames of 1/30 s, 14 of them make about 0.467 s, just short of the delay, and the next
  // one reaches 0.5 s.
  Step(14);  // 14/30 s since the press
  EXPECT_TRUE(Take().empty());
  Step();  // 0.5 s
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.Tooltip(1)"}));
  // Holding on for longer must not repeat the event; the tooltip is announced once for a press.
  Step(10);
  EXPECT_TRUE(Take().empty());
  Up({0, 0});
  // Hiding the tooltip is the first thing the release does, before the press and hover end.
  EXPECT_EQ(Take().front(), "A.Tooltip(0)");
}

TEST_F(InputDispatchTest, AListenerComponentCallsItsHandlersWithTheObject) {
  GameObject* a = Box("A", nullptr, {0, 0}, 100, 100, 1);
  EventListener* l = EventListener::Get(a);
  // A second call returns the component that is already there, so handlers added through either
  // pointer end up in the same lists.
  EXPECT_EQ(EventListener::Get(a), l);
  std::vector<bool> presses;
  // The delegate is kept in a variable so that the same handler can be removed again later.
  auto handler = Delegate<void(GameObject*, bool)>([&](GameObject* go, bool v) {
    EXPECT_EQ(go, a);
    presses.push_back(v);
  });
  l->onPress += handler;
  Tap({0, 0});
  l->onPress -= handler;
  Tap({0, 0});
  // The first tap gives one press and one release; the second adds nothing because the handler was
  // removed.
  EXPECT_EQ(presses, (std::vector<bool>{true, false}));
}

// A component with methods that template bindings call.
class PressProbe : public Behaviour {
 public:
  std::vector<std::string> calls;
  // The three methods differ in their parameters on purpose: this one takes what a press event
  // supplies, OnClicked takes nothing, and OnCount wants a number that a click does not have.
  void OnPressed(GameObject* go, bool down) { calls.push_back(go->GetName() + (down ? " down" : " up")); }
  void OnClicked() { calls.push_back("clicked"); }
  void OnCount(int) { calls.push_back("count"); }
};

TEST_F(InputDispatchTest, TemplatesBindWidgetEventsToMethodsByName) {
  RegisterWidgetComponentTypes();
  // The template names the component and its methods as strings, so they are registered before it
  // is parsed.
  RegisterComponent<PressProbe>("PressProbe")
      .Method("OnPressed", &PressProbe::OnPressed)
      .Method("OnClicked", &PressProbe::OnClicked)
      .Method("OnCount", &PressProbe::OnCount);
  std::string error;
  // The references point to ids within the template: 2 is the PressProbe component itself, while 1
  // is the root object, on which the method is found through its component.
  auto tpl = ObjectTemplate::Parse(R"({"root": {"name": "Popup", "id": 1,
      "components": [{"type": "PressProbe", "id": 2}],
      "children": [{"name": "Ok", "id": 3, "position": [0, 0, 0], "components": [
        {"type": "Sprite", "fields": {"width": 120, "height": 40, "depth": 4, "pivot": "Center"}},
        {"type": "WidgetCollider", "fields": {"size": [120, 40, 0]}},
        {"type": "Button", "fields": {"onClick": [{"target": {"$ref": 2}, "method": "OnClicked"}]}},
        {"type": "EventTrigger", "fields": {"onPress": [{"target": {"$ref": 1}, "method": "OnPressed"}],
                                            "onClick": [{"target": {"$ref": 2}, "method": "OnCount"}]}}]}]}})",
                                   "Popup", &error);
  ASSERT_TRUE(tpl) << error;
  GameObject* popup = tpl->Instantiate(root->transform());
  auto* probe = popup->GetComponent<PressProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(popup->transform()->Find("Ok")->gameObject()->GetComponent<Sprite>()->width(), 120);
  EnableLog();
  // The button is 120 by 40 around the origin, so (50, 10) lies inside its limits of 60 and 20.
  Tap({50, 10});
  // The entries say "Ok" and not "Popup", so the method receives the object that was pressed, not
  // the one it is bound to.
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Ok down", "Ok up", "clicked"}));
  // A method whose parameters the event cannot fill is not called, with a warning.
  EXPECT_TRUE(m_console->Contains(LogLevel::Warning, "do not fit PressProbe.OnCount"));
}

TEST_F(InputDispatchTest, TheHigherCameraIsAskedFirstAndTheNearerOfEqualWidgetsWins) {
  // A second interface camera over the same screen, drawing layer 8 only.
  auto* popupGo = GameObject::Create("Popup Camera");
  popupGo->transform()->SetPosition({0, 0, -100});
  auto* popupCam = popupGo->AddComponent<Camera>();
  popupCam->orthographic = true;
  // The orthographic size is half the visible height, so this camera shows 720 units from top to
  // bottom.
  popupCam->orthographicSize = 360;
  popupCam->cullingMask = 1 << 8;
  popupGo->AddComponent<InterfaceCamera>();
  // The masks split the layers, so at x -300 each camera can find just one of the two boxes.
  camera->cullingMask = ~(1 << 8);
  Box("World", nullptr, {-300, 0}, 200, 200, 50);
  // Popup has depth 0 against 50 for World, so it can win only through the order of the cameras,
  // not through widget depth.
  Box("Popup", nullptr, {-300, 0}, 200, 200, 0)->SetLayer(8);
  // Widgets of one depth in one panel, nearer to the camera (lower z) and
  // farther, made in both orders.
  auto at = [&](const char* name, Vector2 pos, float z) {
    GameObject* go = Box(name, nullptr, pos, 200, 200, 3);
    go->transform()->SetLocalPosition({pos.x, pos.y, z});
  };
  at("FarFirst", {100, 0}, 0);
  at("NearSecond", {100, 0}, -10);
  at("NearFirst", {400, 0}, -10);
  at("FarSecond", {400, 0}, 0);

  struct Case {
    float popupDepth;
    Vector2 point;
    const char* expected;
  };
  // Moving the popup camera from 5 to -5 changes the winner at the same point. In the last two
  // cases that camera has nothing under the finger, so the main camera answers and z decides,
  // whichever box was made first.
  for (const Case& c : {Case{5, {-300, 0}, "Popup"}, Case{-5, {-300, 0}, "World"}, Case{0, {100, 0}, "NearSecond"},
                        Case{0, {400, 0}, "NearFirst"}}) {
    popupCam->depth = c.popupDepth;
    EXPECT_EQ(HitAt(c.point), c.expected) << c.point.x << " popup depth " << c.popupDepth;
  }
}

TEST_F(InputDispatchTest, SmallMovesAddUpToADragAndACancelledTouchDoesNotClick) {
  GameObject* card = Box("Card", nullptr, {0, 0}, 200, 200, 5);
  Record(card);
  // Four moves of 3 pixels: the drag starts when the travel passes 10.
  Down({0, 0});
  Take();
  // The travel adds up to 9 here, which is still below the threshold, so nothing may be reported
  // yet.
  for (float x : {3.0f, 6.0f, 9.0f}) {
    MoveTo({x, 0});
    EXPECT_TRUE(Take().empty()) << x;
  }
  MoveTo({12, 0});
  // The travel of 12 starts the drag, but the reported distance is the last step of 3. The finger
  // is still on the card, so the card is also the object dragged over.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Card.DragStart", "Card.DragOver(Card)", "Card.Drag(3,0)"}));
  Up({12, 0});
  Take();

  // A touch the system cancels ends the press without a click.
  Down({0, 0});
  Take();
  // The cancellation takes effect when the next frame runs, so a step has to follow.
  Input::InjectTouchCancel(0);
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Card.Press(0)", "Card.Hover(0)"}));
  // Another frame confirms that the cancelled touch leaves no late click behind.
  Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(InputDispatchTest, ADisabledHandlerOnAWidgetGetsNoEvents) {
  GameObject* a = Box("A", nullptr, {0, 0}, 100, 100, 1);
  EventRecorder* off = Record(a);
  off->SetEnabled(false);
  // The enabled recorder writes to its own vector, so an entry in the shared log could come from
  // the disabled one alone.
  std::vector<std::string> onLog;
  auto* on = a->AddComponent<EventRecorder>();
  on->log = &onLog;
  Tap({0, 0});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(onLog.back(), "A.Click");
  off->SetEnabled(true);
  Tap({200, 200});  // deselects: the handler is back
  // The object was selected by the first tap although this handler was off, so once enabled again
  // it receives the deselection.
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.Select(0)"}));
}

}  // namespace
