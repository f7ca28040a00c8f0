/*
 * Opens message boxes through a headless presenter, so they can be shown, pressed and closed
 * without a real user interface. A test asks Box() for a window, reads what it holds through
 * Open(), then presses a button or the back key and looks at what the callbacks appended to ran.
 * The box object is reached through a static Get() and its presenter is set statically too, so
 * SetUp has to bind a new presenter before a test shows anything. Titles come from the master
 * data, which must therefore be installed first.
 */
#include "masterdata/store/GUtil_MessageBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/MasterData.h"

namespace {

using T = Type_UIGameString;
using Button = GMessageBoxButton;

class GUtil_MessageBoxTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    EnableLog();
    // Text keys 900 and 901 become the titles: the notice text heads an Only_OK box and the
    // warning text an OK_Cancel box, as the tests below expect.
    InstallMasterData({"masterdata/lang.sql"}, R"sql(
      INSERT INTO "Lang_UIString_Kor" VALUES (900, '알림'), (901, '경고');
      INSERT INTO "Type_UIGameString" VALUES
        (470, 'Title_Notice', '', 900, '', 'FFFFFF', 0),
        (20, 'Warning', '', 901, '', 'FFFFFF', 0);
    )sql");
    presenter = std::make_shared<GHeadlessMessageBoxPresenter>();
    // Replaces the presenter of the previous test, so window and show counts start from zero.
    GUtil_MessageBox::SetPresenter(presenter);
  }
  GUtil_MessageBox& Box() { return *GUtil_MessageBox::Get(); }
  // With no box open this records a failure and returns an empty content, so the caller's checks
  // still run instead of reading through null. A closed box is destroyed, so call this again after
  // a press rather than keeping the reference.
  const GMessageBoxContent& Open() {
    auto* w = presenter->GetOpenBox();
    EXPECT_NE(w, nullptr);
    static GMessageBoxContent none;
    return w ? w->Box() : none;
  }

  std::shared_ptr<GHeadlessMessageBoxPresenter> presenter;
  // Callbacks append to this string, so one comparison shows which of them ran, in what order and
  // how often.
  std::string ran;
};

TEST_F(GUtil_MessageBoxTest, OkOnlyBoxShowsOneButtonUnderTheNoticeTitleAndRunsItsCallbackOnce) {
  // This type uses neither the caller's title nor the second callback.
  GMessageBoxWindow* w = Box().Show(MessageBoxType::Only_OK, "any title", "저장했습니다", [&] { ran += "A"; },
                                    [&] { ran += "B"; });
  ASSERT_EQ(w, presenter->GetOpenBox());
  EXPECT_EQ(Open().title, "알림");
  EXPECT_EQ(Open().message, "저장했습니다");
  EXPECT_TRUE(Open().onlyOkShown);
  EXPECT_FALSE(Open().okShown || Open().cancelShown);
  presenter->Press(Button::Cancel);  // not shown: nothing
  presenter->Press(Button::OK);
  EXPECT_TRUE(ran.empty());
  ASSERT_NE(presenter->GetOpenBox(), nullptr);
  presenter->Press(Button::OnlyOK);
  EXPECT_EQ(ran, "A");
  EXPECT_EQ(presenter->GetOpenBox(), nullptr);
  // With no box open a press reports false, and the callback cannot run a second time.
  EXPECT_FALSE(presenter->Press(Button::OnlyOK));

  // The back key runs the single-OK callback; the cancel callback never runs.
  Box().Show(MessageBoxType::Only_OK, "", "again", [&] { ran += "A"; }, [&] { ran += "B"; });
  presenter->BackKey();
  EXPECT_EQ(ran, "AA");
  EXPECT_EQ(presenter->WindowsMade(), 2);  // a closed box is destroyed; the next is new
}

TEST_F(GUtil_MessageBoxTest, OkCancelBoxRunsTheButtonsCallbacksAndTheBackKeyCancels) {
  // The OK callback is null here, which must not stop the OK button from closing the box.
  Box().Show(MessageBoxType::OK_Cancel, "", "나갈까요?", nullptr, [&] { ran += "cancel"; });
  EXPECT_EQ(Open().title, "경고");
  EXPECT_TRUE(Open().okShown && Open().cancelShown);
  EXPECT_FALSE(Open().onlyOkShown);
  presenter->Press(Button::OK);  // no callback: only closes
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(presenter->GetOpenBox(), nullptr);

  Box().Show(MessageBoxType::OK_Cancel, "", "나갈까요?", [&] { ran += "ok"; }, [&] { ran += "cancel"; });
  presenter->BackKey();
  EXPECT_EQ(ran, "cancel");
  Box().Show(MessageBoxType::OK_Cancel, "", "나갈까요?", [&] { ran += "ok"; }, [&] { ran += "cancel"; });
  presenter->Press(Button::Cancel);
  // One "cancel" came from the back key on the second box and one from the button on the third;
  // "ok" never ran.
  EXPECT_EQ(ran, "cancelcancel");
}

TEST_F(GUtil_MessageBoxTest, ASecondRequestRefillsTheOpenBoxAndDropsTheFirstCallbacks) {
  Box().Show(MessageBoxType::Only_OK, "", "first", [&] { ran += "A"; });
  GMessageBoxWindow* second =
      Box().Show(MessageBoxType::OK_Cancel, "", "second", [&] { ran += "C"; }, [&] { ran += "D"; });
  // The open window is reused: the same pointer comes back, with one window made but two shows
  // counted.
  EXPECT_EQ(second, presenter->GetOpenBox());
  EXPECT_EQ(presenter->WindowsMade(), 1);
  EXPECT_EQ(presenter->ShowCount(), 2);
  EXPECT_EQ(Open().message, "second");
  EXPECT_EQ(Open().title, "경고");
  EXPECT_FALSE(Open().onlyOkShown);
  // The old callback itself is gone, not just its button hidden, so "A" cannot run later.
  EXPECT_FALSE(Open().onlyOk);
  presenter->Press(Button::OnlyOK);  // hidden now
  presenter->BackKey();
  EXPECT_EQ(ran, "D");
  ASSERT_EQ(presenter->History().size(), 2u);
  // The history still holds the first content although the window has since been refilled.
  EXPECT_EQ(presenter->History()[0].message, "first");
}

TEST_F(GUtil_MessageBoxTest, AnUnknownTypeShowsTheCallersTextsAndKeepsTheButtonsItHad) {
  Box().Show(MessageBoxType::Only_OK, "", "first", [&] { ran += "A"; });
  // Max names no usable layout, so only the texts change. The button and callback of the first
  // request stay, which is why the press below runs "A" and not "X".
  Box().Show(MessageBoxType::Max, "my title", "my text", [&] { ran += "X"; });
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "MessageBoxType Error"));
  EXPECT_EQ(Open().title, "my title");
  EXPECT_EQ(Open().message, "my text");
  EXPECT_TRUE(Open().onlyOkShown);
  presenter->Press(Button::OnlyOK);
  EXPECT_EQ(ran, "A");
}

TEST_F(GUtil_MessageBoxTest, PendingBoxShowsOnlyWithAConfirmCallbackAndCanShowTwice) {
  // Without a confirm callback the pending box is refused before the presenter is asked to show
  // anything.
  EXPECT_EQ(Box().Show(), nullptr);
  EXPECT_EQ(presenter->ShowCount(), 0);
  Box().AddConfirmAction("t", "pending", [&] { ran += "A"; });
  ASSERT_NE(Box().Show(), nullptr);
  // Showing does not use up the pending content: the second call fills the same window again,
  // giving a fill count of 2, and one press still runs the callback once.
  ASSERT_NE(Box().Show(), nullptr);
  EXPECT_EQ(presenter->GetOpenBox()->FillCount(), 2);
  EXPECT_EQ(Open().message, "pending");
  EXPECT_EQ(Box().GetMessageBoxBook().MsgBoxType, MessageBoxType::Only_OK);
  presenter->Press(Button::OnlyOK);
  EXPECT_EQ(ran, "A");
}

TEST_F(GUtil_MessageBoxTest, InterfaceStringIdsAreLookedUpForTitleAndMessage) {
  // The message is the text of the given id, but the title is the notice text rather than the text
  // of Possession.
  Box().Show(MessageBoxType::None, T::Possession, T::Possession);
  EXPECT_EQ(Open().message, "보유");
  EXPECT_EQ(Open().title, "알림");
  EXPECT_FALSE(Open().onlyOkShown || Open().okShown || Open().cancelShown);
  presenter->BackKey();  // a box without buttons still closes
  EXPECT_EQ(presenter->GetOpenBox(), nullptr);

  // This overload mixes an id for the title with a plain string for the message, which is shown as
  // it is.
  Box().Show(MessageBoxType::Only_OK, T::Possession, "text");
  EXPECT_EQ(Open().message, "text");
}

TEST_F(GUtil_MessageBoxTest, ABoxOpenedFromAButtonCallbackStaysOpen) {
  Box().Show(MessageBoxType::OK_Cancel, "", "delete?", [&] {
    // This runs while the press on the first box is still being handled. Closing the old box must
    // not take the new one with it, or "deleted" would never be seen.
    Box().Show(MessageBoxType::Only_OK, "", "deleted", [&] { ran += "done"; });
  });
  presenter->Press(Button::OK);
  ASSERT_NE(presenter->GetOpenBox(), nullptr);
  EXPECT_EQ(Open().message, "deleted");
  presenter->Press(Button::OnlyOK);
  EXPECT_EQ(ran, "done");
}

TEST_F(GUtil_MessageBoxTest, AWindowWithoutItsBoxPartLogsAndStaysEmpty) {
  presenter->makeWithoutBoxPart = true;
  // The window is still returned, but with no box part to fill, the request ends in an error log.
  // Nothing enters the history and the press finds no callback.
  GMessageBoxWindow* w = Box().Show(MessageBoxType::Only_OK, "", "lost", [&] { ran += "A"; });
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Error, "Component GUIMessagebox is Null"));
  EXPECT_TRUE(presenter->History().empty());
  presenter->Press(Button::OnlyOK);
  EXPECT_TRUE(ran.empty());

  // Without a box window bound nothing is shown.
  GUtil_MessageBox::SetPresenter(nullptr);
  // With no presenter bound, Show returns null and logs a warning instead of failing.
  EXPECT_EQ(Box().Show(MessageBoxType::Only_OK, "", "unseen", [&] { ran += "A"; }), nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "No message-box window is bound"));
  EXPECT_TRUE(ran.empty());
}

}  // namespace
