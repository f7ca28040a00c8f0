/*
 * Checks how GUIWndBase::NotifyMsgDispense turns a message kind and its parameter array into a
 * call of a virtual callback. A subclass overrides the callbacks and keeps a text of the last one
 * that ran, which the tests compare with the expected text. Well-formed messages must be handled;
 * unknown kinds and wrong parameters must give false and run no callback, and only the wrong
 * parameters log a warning.
 */
#include <gtest/gtest.h>

#include <string>

#include "masterdata/store/GLocalizeMgr.h"  // windows set texts: both headers in one unit
#include "ui/framework/GUIWndBase.h"
#include "ui/framework/GUITabItem.h"
#include "support/EngineTest.h"

using engine::GameObject;

namespace {

// Records which callback ran with which argument, and handles everything.
class Part : public GUIWndBase {
 public:
  std::string last;
  // Keeps only the latest text. Its true becomes the callback's answer, which the first test
  // expects back from NotifyMsgDispense.
  bool Note(std::string s) {
    last = std::move(s);
    return true;
  }
  // A null object becomes the text "null", so a Drop without an object can be compared like the
  // other cases.
  static std::string Name(GameObject* g) { return g ? g->GetName() : "null"; }
  bool onClick(GameObject* go) override { return Note("click " + Name(go)); }
  bool onDoubleClick(GameObject* go) override { return Note("double " + Name(go)); }
  bool onPress(GameObject* go, bool b) override { return Note("press " + Name(go) + " " + std::to_string(b)); }
  bool onSelect(GameObject* go, bool b) override { return Note("select " + Name(go) + " " + std::to_string(b)); }
  bool onToolTip(GameObject* go, bool b) override { return Note("tooltip " + Name(go) + " " + std::to_string(b)); }
  bool onKey(GameObject* go, engine::KeyCode k) override {
    return Note("key " + Name(go) + " " + std::to_string(static_cast<int>(k)));
  }
  bool onChange(GameObject* go) override { return Note("change " + Name(go)); }
  bool onDrop(GameObject* go, GameObject* o) override { return Note("drop " + Name(go) + " " + Name(o)); }
  bool onChangeSelectedTabItem(GUITabItem* item, bool b) override {
    return Note(std::string("tab ") + (item ? item->gameObject()->GetName() : "null") + " " + std::to_string(b));
  }
  bool onDrag(GameObject* go, engine::Vector2 d) override {
    return Note("drag " + Name(go) + " " + std::to_string(static_cast<int>(d.x)) + "," + std::to_string(static_cast<int>(d.y)));
  }
  bool onDragStart(GameObject* go) override { return Note("dragstart " + Name(go)); }
  bool onDragOver(GameObject* go, GameObject* o) override { return Note("dragover " + Name(go) + " " + Name(o)); }
  bool onDragOut(GameObject* go, GameObject* o) override { return Note("dragout " + Name(go) + " " + Name(o)); }
  bool onDragEnd(GameObject* go) override { return Note("dragend " + Name(go)); }
};

}  // namespace

class GUIWndBaseTest : public testsupport::EngineTest {};

TEST_F(GUIWndBaseTest, EachNotificationReachesItsCallbackWithItsParameter) {
  auto* part = GameObject::Create("Window")->AddComponent<Part>();
  auto* go = GameObject::Create("Tab1");
  // The tab callback takes a GUITabItem and not a GameObject, so the sender needs this component
  // for the last case to read "tab Tab1 1".
  go->AddComponent<GUITabItem>();
  auto* other = GameObject::Create("Slot");
  struct Case {
    eNOTIFY_MSG msg;
    ObjectArray param;
    std::string expected;
  };
  // Some kinds accept more than one parameter type: Key takes a KeyCode or a plain int, and Drop
  // takes a raw pointer, a Ref or an empty std::any, which arrives as null.
  const Case cases[] = {
      {eNOTIFY_MSG::Select, {true}, "select Tab1 1"},
      {eNOTIFY_MSG::Press, {false}, "press Tab1 0"},
      {eNOTIFY_MSG::Click, {}, "click Tab1"},
      {eNOTIFY_MSG::DoubleClick, {}, "double Tab1"},
      {eNOTIFY_MSG::ToolTip, {true}, "tooltip Tab1 1"},
      {eNOTIFY_MSG::Key, {engine::KeyCode::Escape}, "key Tab1 27"},
      {eNOTIFY_MSG::Key, {13}, "key Tab1 13"},
      {eNOTIFY_MSG::Drop, {other}, "drop Tab1 Slot"},
      {eNOTIFY_MSG::Drop, {engine::Ref<GameObject>(other)}, "drop Tab1 Slot"},
      {eNOTIFY_MSG::Drop, {std::any()}, "drop Tab1 null"},
      {eNOTIFY_MSG::Drag, {engine::Vector2(3, -4)}, "drag Tab1 3,-4"},
      {eNOTIFY_MSG::DragStart, {}, "dragstart Tab1"},
      {eNOTIFY_MSG::DragOver, {other}, "dragover Tab1 Slot"},
      {eNOTIFY_MSG::DragOut, {other}, "dragout Tab1 Slot"},
      {eNOTIFY_MSG::DragEnd, {}, "dragend Tab1"},
      {eNOTIFY_MSG::Change, {}, "change Tab1"},
      {eNOTIFY_MSG::ChangeSelectedTabItem, {true}, "tab Tab1 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Two Drop cases in a row expect the same text, so without this a second one that called
    // nothing would still match.
    part->last.clear();
    EXPECT_TRUE(part->NotifyMsgDispense(go, c.msg, c.param));
    EXPECT_EQ(part->last, c.expected);
  }
}

TEST_F(GUIWndBaseTest, UnknownKindsAndMismatchedParametersAreNotHandled) {
  EnableLog();
  auto* part = GameObject::Create("Window")->AddComponent<Part>();
  auto* go = GameObject::Create("Button");
  EXPECT_FALSE(part->NotifyMsgDispense(go, eNOTIFY_MSG::Max, {}));
  EXPECT_FALSE(part->NotifyMsgDispense(go, static_cast<eNOTIFY_MSG>(20), {}));
  EXPECT_TRUE(part->last.empty());
  // Unknown kinds are refused silently; the empty console also shows that the three warnings
  // counted below come from the mismatches alone.
  EXPECT_TRUE(m_console->lines().empty());

  EXPECT_FALSE(part->NotifyMsgDispense(go, eNOTIFY_MSG::Press, {}));
  EXPECT_FALSE(part->NotifyMsgDispense(go, eNOTIFY_MSG::Drop, {std::string("not an object")}));
  EXPECT_FALSE(part->NotifyMsgDispense(go, eNOTIFY_MSG::Drag, {1.5f}));
  EXPECT_TRUE(part->last.empty());
  EXPECT_EQ(m_console->Count(engine::LogLevel::Warning), 3u);
  // The warning names the object that holds the part, "Window", and the kind, not the sender
  // "Button".
  EXPECT_TRUE(m_console->Contains("NotifyMsgDispense parameter mismatch. Window Press"));

  // A part that overrides nothing lets everything pass.
  auto* plain = GameObject::Create("Plain")->AddComponent<GUIWndBase>();
  EXPECT_FALSE(plain->NotifyMsgDispense(go, eNOTIFY_MSG::Click, {}));
}
