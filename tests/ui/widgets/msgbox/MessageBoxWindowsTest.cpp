// The message-box window behind the message-box service, the passing system
// message, the numbered message definitions and the network-wait window, on
// the window manager with the client's own templates.

#include <gtest/gtest.h>

#include <cmath>

#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/InterfaceInput.h"
#include "engine/widgets/Sprite.h"
#include "net/GPacketWaitUiMgr.h"
#include "net/protocol/OperationCode.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "ui/widgets/packetwait/GPacketWaitUi.h"
#include "ui/widgets/packetwait/GPacketWaitWindow.h"
#include "ui/widgets/msgbox/GUIContentsMessgeBox.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/msgbox/GUIMessageBox.h"
#include "ui/widgets/msgbox/GUIMsgBox.h"
#include "ui/widgets/msgbox/GUIMsgBoxPresenter.h"
#include "ui/widgets/msgbox/GUISystemMessageBox.h"
#include "ui/widgets/msgbox/GUIWindowSystemMessageBox.h"

namespace {

// Drives message boxes through the service and reads the results from the windows on the manager.
// Opening, closing and destroying take frames, so the tests step between an action and a check on
// the windows; callbacks run from onBack are checked at once.
class MessageBoxWindowsTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // Titles and texts resolve in two hops: Title_Notice is 470, which points to text 9470, which
    // holds the Korean word the tests compare with. A string used by a new test needs a row in
    // both tables.
    testsupport::InstallMasterData({"masterdata/lang.sql"}, R"(
      INSERT INTO "Type_UIGameString" VALUES (470, 'Title_Notice', '', 9470, '', 'FFFFFF', 0),
        (20, 'Warning', '', 9020, '', 'FFFFFF', 0), (1000102, 'Error_InternalError', '', 9102, '', 'FFFFFF', 0),
        (1000107, 'Error_WrongRequest', '', 9107, '', 'FFFFFF', 0);
      INSERT INTO "Lang_UIString_Kor" VALUES (9470, '알림'), (9020, '경고'), (9102, '내부 오류'), (9107, '잘못된 요청');)");
    // The service shows its boxes through this presenter, so it must be set before a test calls
    // Show.
    GUtil_MessageBox::SetPresenter(std::make_shared<GUIMsgBoxPresenter>());
  }
  static GUtil_MessageBox& Boxes() { return *GUtil_MessageBox::Get(); }
  // The shown message boxes, back to front.
  std::vector<GUIMsgBox*> ShownBoxes() const {
    // The top layer may hold other kinds of windows, which the cast filters out. The result is
    // empty when no box is open, so callers check the size or use at(0) before they touch a box.
    std::vector<GUIMsgBox*> out;
    for (GUIWindowBase* w : mgr->LayerWindows(GUIWindowBase::eZLayer::eTopMost))
      if (auto* box = dynamic_cast<GUIMsgBox*>(w)) out.push_back(box);
    return out;
  }
  static std::string Title(GUIMsgBox* box) { return box->GetMessageBoxPart()->Notice->GetText(); }
  static std::string Message(GUIMsgBox* box) { return box->GetMessageBoxPart()->Text->GetText(); }
  // The flags are in the order single OK, OK, Cancel; the expected vectors below rely on it.
  static std::vector<bool> Buttons(GUIMsgBox* box) {
    GUIMessageBox* p = box->GetMessageBoxPart();
    return {p->OnlyOKButton->activeSelf(), p->OKButton->activeSelf(), p->CancelButton->activeSelf()};
  }
  // A tap on the named button of the box.
  void TapButton(GUIMsgBox* box, const char* name) {
    engine::GameObject* button = box->FindGameObjectInChildrenByName(name);
    // A failed assert leaves only this helper, not the calling test, which goes on without the
    // tap.
    ASSERT_NE(button, nullptr);
    const engine::Vector3 p = button->transform()->position();
    // Taps at the button's world position, so the touch goes through hit testing like a real one
    // and fails if something covers the button.
    Tap({p.x, p.y});
    Step(2);
  }
};

TEST_F(MessageBoxWindowsTest, TheBoxShowsTheKindsButtonsAndTitleAndTheButtonsAnswer) {
  std::vector<std::string> calls;
  Boxes().Show(MessageBoxType::OK_Cancel, "제목", "팔까요?", [&] { calls.push_back("ok"); },
               [&] { calls.push_back("cancel"); });
  Step(2);
  auto boxes = ShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  GUIMsgBox* box = boxes[0];
  EXPECT_EQ(box->zLayer(), GUIWindowBase::eZLayer::eTopMost);
  EXPECT_EQ(box->Order(), 1000);
  EXPECT_TRUE(box->VisibleBlackPanel());
  EXPECT_EQ(Title(box), "경고");  // whatever subject was passed
  EXPECT_EQ(Message(box), "팔까요?");
  EXPECT_EQ(Buttons(box), (std::vector<bool>{false, true, true}));
  TapButton(box, "CancelButton");
  EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
  EXPECT_TRUE(ShownBoxes().empty());  // closed and destroyed
  Step();
  // Looks for the object itself under the hidden root, to tell a destroyed box from one that was
  // merely hidden there.
  EXPECT_EQ(mgr->RootInVisible()->transform()->Find("GUIMsgBox"), nullptr);

  // Only_OK: the notice title and the single button, whose callback may open
  // the next box, which stays.
  Boxes().Show(MessageBoxType::Only_OK, "제목", "받았습니다", [&] {
    calls.push_back("only ok");
    // Opened while the first box is still answering its tap. Closing the first must not take this
    // one with it, which the check for exactly one box after more frames confirms.
    Boxes().Show(MessageBoxType::None, "", "다음");
  });
  Step(2);
  box = ShownBoxes().at(0);
  EXPECT_EQ(Title(box), "알림");
  EXPECT_EQ(Buttons(box), (std::vector<bool>{true, false, false}));
  TapButton(box, "OnlyOKButton");
  EXPECT_EQ(calls.back(), "only ok");
  Step(2);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(Message(ShownBoxes()[0]), "다음");
  EXPECT_EQ(Buttons(ShownBoxes()[0]), (std::vector<bool>{false, false, false}));
}

TEST_F(MessageBoxWindowsTest, TheBackKeyAnswersTheBoxAndStopsThere) {
  struct Case {
    const char* name;
    MessageBoxType type;
    bool withConfirm, withCancel;
    std::vector<std::string> calls;
  } cases[] = {
      {"only ok with its callback", MessageBoxType::Only_OK, true, false, {"confirm"}},
      {"ok-cancel runs cancel", MessageBoxType::OK_Cancel, true, true, {"cancel"}},
      {"ok-cancel with only a confirm", MessageBoxType::OK_Cancel, true, false, {}},
      {"no callbacks", MessageBoxType::Only_OK, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> calls;
    GUtil_MessageBox::Action confirm, cancel;
    // Without its flag the action stays empty, so the box gets no callback at all. In the third
    // case back finds no cancel and must not fall back on the confirm.
    if (c.withConfirm) confirm = [&] { calls.push_back("confirm"); };
    if (c.withCancel) cancel = [&] { calls.push_back("cancel"); };
    Boxes().Show(c.type, "", "?", confirm, cancel);
    Step(2);
    ASSERT_EQ(ShownBoxes().size(), 1u);
    GUIMsgBox* box = ShownBoxes()[0];
    // True means the key was used up here, even where no callback is set, so it does not reach a
    // window behind the box.
    EXPECT_TRUE(box->onBack());
    // Checked before the next step because the callback runs inside onBack; the frame after it is
    // only for the box to go away.
    EXPECT_EQ(calls, c.calls);
    Step();
    EXPECT_TRUE(ShownBoxes().empty());
  }
}

TEST_F(MessageBoxWindowsTest, AnotherKindKeepsTheTemplatesButtonsAndTheSubjectAndMissingPartsAreNamed) {
  // The value 7 matches none of the kinds used above, so no title or button choice applies: the
  // passed subject stays and all three buttons remain as the template has them.
  Boxes().Show(static_cast<MessageBoxType>(7), "그대로", "본문");
  EXPECT_TRUE(m_console->Contains("MessageBoxType Error"));
  Step(2);
  GUIMsgBox* box = ShownBoxes().at(0);
  EXPECT_EQ(Title(box), "그대로");
  EXPECT_EQ(Buttons(box), (std::vector<bool>{true, true, true}));

  GUIMessageBox* part = box->GetMessageBoxPart();
  // Drops two references by hand to act as a template with unassigned parts. UpdateData must
  // survive this and log each part by name.
  part->CancelButton.Reset();
  part->Notice.Reset();
  box->UpdateData();
  EXPECT_TRUE(m_console->Contains("Notice"));
  EXPECT_TRUE(m_console->Contains("CancelButton"));
}

TEST_F(MessageBoxWindowsTest, NumberedMessagesShowThroughTheServiceUntilCleared) {
  GUIContentsMessgeBox messages;
  // Works on a fresh object, so this definition is there without any AddMessage call.
  messages.ShowPacketError();
  Step(2);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(Message(ShownBoxes()[0]), "내부 오류");
  EXPECT_EQ(Buttons(ShownBoxes()[0]), (std::vector<bool>{true, false, false}));
  ShownBoxes()[0]->onBack();
  Step();

  int okCount = 0;
  messages.AddMessage(5, Type_UIGameString::Warning, Type_UIGameString::Error_WrongRequest, MessageBoxType::Only_OK,
                      [&] { ++okCount; }, {});
  // Number 5 is taken, so this call is logged and changes nothing: the box below still shows the
  // first text and runs the first callback.
  messages.AddMessage(5, Type_UIGameString::Warning, Type_UIGameString::Error_InternalError,
                      MessageBoxType::OK_Cancel, {}, {});
  EXPECT_TRUE(m_console->Contains("Already Has ErrCode. Num :5"));
  messages.ShowMessage(5);
  Step(2);
  EXPECT_EQ(Message(ShownBoxes().at(0)), "잘못된 요청");
  ShownBoxes()[0]->onBack();
  EXPECT_EQ(okCount, 1);
  Step();

  // Clear removes the built-in definitions along with the added ones, so the packet error, number
  // -1, can no longer be found and no box opens.
  messages.Clear();
  messages.ShowPacketError();
  EXPECT_TRUE(m_console->Contains("Don't have ErrorCode. Num :-1"));
  Step(2);
  EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(MessageBoxWindowsTest, TheSystemMessagePassesByAndATurnOfTheWaitCircleIgnoresTheTimeScale) {
  GSystemMessageBox::Get()->Show("저장했습니다", 2.0f);
  Step(1, 0.5f);
  auto* wnd = mgr->GetUI<GUIWindowSystemMessageBox>();
  ASSERT_NE(wnd, nullptr);
  ASSERT_TRUE(wnd->IsVisible());
  EXPECT_FALSE(wnd->m_bModal);
  EXPECT_FALSE(wnd->onBack());  // the back key passes on
  GUISystemMessageBox* part = wnd->m_SMB.Get();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->label->GetText(), "저장했습니다");
  const int labelHeight = part->label->m_Label->height();
  // The background is 10 taller than the label. The line's offset is halved as an integer before
  // the cast: a label height of 20 gives a background of 30 and an offset of 29 / 2 = 14.
  EXPECT_EQ(part->Sprite_BG->height(), labelHeight + 10);
  EXPECT_EQ(part->Sprite_TopLine->transform()->localPosition().y, static_cast<float>((labelHeight + 9) / 2));
  // One second later a second message keeps it two more seconds.
  Step(1, 0.5f);
  GSystemMessageBox::Get()->Show("다시", 2.0f);
  // 1.5 seconds into the second message, but 2.5 since the first, whose own time would have run
  // out. Two more steps make 2.5 and pass the second limit.
  Step(3, 0.5f);
  EXPECT_TRUE(wnd->IsVisible());
  Step(2, 0.5f);
  EXPECT_FALSE(mgr->IsVisible<GUIWindowSystemMessageBox>());

  auto* wait = mgr->OpenUI<GPacketWaitWindow>([](GPacketWaitWindow& w) { w.Begin(OperationCode::PLAYER_LIST); });
  Step(2);
  ASSERT_TRUE(wait->IsVisible());
  EXPECT_TRUE(wait->m_bModal);
  EXPECT_FALSE(wait->HaveBlackPanel());
  auto* ui = wait->GetChildWnd<GPacketWaitUi>();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->m_LabelMessage->text(), "PLAYER_LIST");
  // With scaled time stopped, only unscaled time can turn the circle: ten steps of 0.1 s make one
  // second and a quarter turn.
  engine::Time::SetTimeScale(0);
  const float before = ui->m_Circle->transform()->localEulerAngles().z;
  Step(10, 0.1f);
  const float turned = ui->m_Circle->transform()->localEulerAngles().z - before;
  // Angles wrap at 360, so the difference may be negative: from 300 to 30 is -270, and adding 360
  // gives the 90 really turned.
  EXPECT_NEAR(std::fmod(turned + 360.0f, 360.0f), 90.0f, 1.0f);
  // The scale is static and outlives the local objects, so it is put back. The check above does
  // not end the test when it fails, so this line is still reached.
  engine::Time::SetTimeScale(1);
}

TEST_F(MessageBoxWindowsTest, TheWaitWindowBlocksTouchesBehindItUntilTheReplyOrALostConnection) {
  GPacketWaitUiMgr& wait = *GPacketWaitUiMgr::Get();
  // The window that touches land on at a point of the screen.
  auto hitWindow = [](engine::Vector2 at) -> GUIWindowBase* {
    engine::InterfaceHit hit;
    // Null when nothing is hit. A hit usually lands on a child object, so the window is looked up
    // among its parents.
    if (!engine::InterfaceCamera::Raycast(ScreenOf(at), hit) || !hit.object) return nullptr;
    return hit.object->GetComponentInParent<GUIWindowBase>();
  };
  wait.Show(OperationCode::PLAYER_SELECT, {OperationCode::PLAYER_SELECT});
  Step(2);
  auto* window = mgr->GetUI<GPacketWaitWindow>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->IsVisible());
  EXPECT_EQ(window->GetChildWnd<GPacketWaitUi>()->m_LabelMessage->text(), "PLAYER_SELECT");
  EXPECT_EQ(hitWindow({-500, 300}), window);  // every touch behind it is caught

  // A message box shown meanwhile sits in front of it and is answered.
  int answered = 0;
  Boxes().Show(MessageBoxType::Only_OK, "", "확인", [&] { ++answered; });
  Step(2);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  TapButton(ShownBoxes()[0], "OnlyOKButton");
  EXPECT_EQ(answered, 1);
  // Answering the box must not end the wait, as the reply is still due.
  EXPECT_TRUE(window->IsVisible());

  // The awaited reply closes it (kept for the next wait) and touches pass again.
  wait.Hide(OperationCode::PLAYER_SELECT);
  Step(2);
  EXPECT_FALSE(window->IsVisible());
  // The same point as before, so the only thing that changed is the wait window.
  EXPECT_NE(hitWindow({-500, 300}), window);
  // Closing keeps the object alive, which is why the loop below can go on using this pointer.
  EXPECT_EQ(mgr->GetUI<GPacketWaitWindow>(), window);

  // A lost connection or a time-out closes it too: no reply will come.
  for (StatusCode status : {StatusCode::Disconnect, StatusCode::TimeoutDisConnect}) {
    wait.Show(OperationCode::PLAYER_LIST, {OperationCode::PLAYER_LIST});
    Step(2);
    ASSERT_TRUE(window->IsVisible());
    // Takes a status instead of an operation, so the wait ends although PLAYER_LIST was never
    // answered.
    wait.Hide(status);
    Step(2);
    EXPECT_FALSE(window->IsVisible()) << ToString(status);
  }
}

}  // namespace
