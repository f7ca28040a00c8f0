/*
 * Follows a notification from the object it is sent for up the parent chain to the window parts
 * that may handle it. SendNotifyMsg delivers one frame later and depends on the posting component,
 * while SendNotifyMsgSync delivers within the call and returns whether a part handled it. Each
 * test posts from the small tree built in SetUp, runs frames with Step, and reads which clicks the
 * page and window parts recorded. The handles flag of each part decides whether the message stops
 * there or travels on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ExtensionsClass.h"
#include "ui/framework/GUIWndBase.h"
#include "support/EngineTest.h"

using engine::GameObject;

namespace {

// A window part that records the clicks it is offered and handles them or not.
class RecordingPart : public GUIWndBase {
 public:
  bool handles = true;
  std::vector<std::string> clicks;  // names of the clicked objects
  // Records the click before answering, so a part that declines still shows that the message
  // passed through it. True ends the journey, false sends it on to the next part above.
  bool onClick(GameObject* go) override {
    clicks.push_back(go->GetName());
    return handles;
  }
};

// The widget that posts: a plain behaviour on the touched object.
class Poster : public engine::Behaviour {};

}  // namespace

// Window (part) / Page (part) / Row / Button (posts)
class ExtensionsClassTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    window = GameObject::Create("Window");
    windowPart = window->AddComponent<RecordingPart>();
    page = GameObject::Create("Page", window->transform());
    pagePart = page->AddComponent<RecordingPart>();
    row = GameObject::Create("Row", page->transform());
    button = GameObject::Create("Button", row->transform());
    poster = button->AddComponent<Poster>();
  }
  GameObject *window, *page, *row, *button;
  RecordingPart *windowPart, *pagePart;
  Poster* poster;
};

TEST_F(ExtensionsClassTest, ANotificationReachesTheFirstWindowPartUpTheChainOneFrameLater) {
  ExtensionsClass::SendNotifyMsg(poster, eNOTIFY_MSG::Click);
  EXPECT_TRUE(pagePart->clicks.empty());
  Step();
  EXPECT_EQ(pagePart->clicks, std::vector<std::string>{"Button"});
  EXPECT_TRUE(windowPart->clicks.empty());  // handled below it
  Step(3);
  EXPECT_EQ(pagePart->clicks.size(), 1u);  // delivered once
}

TEST_F(ExtensionsClassTest, APartThatDoesNotHandleItLetsItTravelFurtherUp) {
  pagePart->handles = false;
  ExtensionsClass::SendNotifyMsg(poster, eNOTIFY_MSG::Click);
  // The posting component and the source are separate here: the poster still sits on Button, but
  // the parts are told that Row was clicked. Both messages arrive in the order they were posted.
  ExtensionsClass::SendNotifyMsg(poster, row, eNOTIFY_MSG::Click);  // another source, on its own
  Step();
  EXPECT_EQ(pagePart->clicks, (std::vector<std::string>{"Button", "Row"}));
  EXPECT_EQ(windowPart->clicks, (std::vector<std::string>{"Button", "Row"}));
}

TEST_F(ExtensionsClassTest, NothingIsDeliveredOnceThePostingComponentStopsRunning) {
  ExtensionsClass::SendNotifyMsg(poster, eNOTIFY_MSG::Click);
  engine::Object::Destroy(poster);  // its routine goes with it
  Step(2);
  EXPECT_TRUE(pagePart->clicks.empty());

  // The same rule for deactivation: this sender still exists, but its object goes inactive before
  // the frame in which the message was due.
  auto* second = row->AddComponent<Poster>();
  ExtensionsClass::SendNotifyMsg(second, eNOTIFY_MSG::Click);
  row->SetActive(false);
  Step(2);
  EXPECT_TRUE(pagePart->clicks.empty());
}

TEST_F(ExtensionsClassTest, NothingIsDeliveredForAGoneSourceOrAnInactiveSender) {
  // Other hangs below Page, so a delivery would show up in pagePart. The sender, windowPart, stays
  // alive and active, which leaves the missing source as the only reason for the silence.
  auto* other = GameObject::Create("Other", page->transform());
  ExtensionsClass::SendNotifyMsg(windowPart, other, eNOTIFY_MSG::Click);
  engine::Object::DestroyImmediate(other);  // gone before the next frame
  Step(2);
  EXPECT_TRUE(pagePart->clicks.empty());

  button->SetActive(false);
  ExtensionsClass::SendNotifyMsg(poster, eNOTIFY_MSG::Click);
  ExtensionsClass::SendNotifyMsg(nullptr, eNOTIFY_MSG::Click);
  ExtensionsClass::SendNotifyMsg(windowPart, nullptr, eNOTIFY_MSG::Click);
  // Button is active again before the next frame, so the empty log shows that a post from an
  // inactive sender is dropped at the call and not kept for later.
  button->SetActive(true);
  Step(2);
  EXPECT_TRUE(pagePart->clicks.empty());
}

TEST_F(ExtensionsClassTest, TheImmediateFormDeliversAtOnceAndTellsWhetherItWasHandled) {
  pagePart->handles = false;
  windowPart->handles = false;
  // Both parts decline, so the message runs past the top of the tree and the result is false. The
  // window's single click shows that it did get that far.
  EXPECT_FALSE(ExtensionsClass::SendNotifyMsgSync(button, eNOTIFY_MSG::Click, {}));
  EXPECT_EQ(windowPart->clicks.size(), 1u);
  windowPart->handles = true;
  EXPECT_TRUE(ExtensionsClass::SendNotifyMsgSync(button, eNOTIFY_MSG::Click, {}));
  // The window part would accept a click at this point, so false means that Max isn't delivered as
  // one.
  EXPECT_FALSE(ExtensionsClass::SendNotifyMsgSync(window, eNOTIFY_MSG::Max, {}));
}
