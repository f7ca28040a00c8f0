// The movie window: which movie each id plays and from where, the skip
// button and its confirmation, the natural end, load failures, and the
// engine's clip header.

#include <gtest/gtest.h>

#include <functional>

#include "support/GHeadlessMessageBoxPresenter.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/video/VideoPlayer.h"
#include "support/UITest.h"
#include "ui/lobby/GUIAVIPlayer.h"
#include "ui/lobby/GUIAVIPlayerWindow.h"
#include "ui/lobby/LobbyComponentTypes.h"

namespace {

using ID = GUIAVIPlayerWindow::eAVI_ID;

class MoviePlayerWindowTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    RegisterLobbyComponentTypes();
    // Message boxes go to this presenter, so a test can read the open box and press its buttons
    // without a screen.
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    GUtil_MessageBox::SetPresenter(boxes);
    // A clip is a header with its length in seconds, then its content: this one lasts 3 seconds,
    // the opening 5.
    Put("AVI/Prologue.avi.bytes", "VIDEO/1 3\nprologue\n");
    Put("Video/Opening.avi.bytes", "VIDEO/1 5\nopening\n");
  }
  // Shows the window with a movie and a callback that counts its runs.
  GUIAVIPlayerWindow* Open(ObjectArray params) {
    GUIAVIPlayerWindow* wnd = mgr->ShowUI<GUIAVIPlayerWindow>(params);
    StepUntil([&] { return wnd && wnd->IsVisible(); }, 10);
    Step(2);  // the deferred start and the load's answer
    return wnd;
  }
  // Builds the two parameters a movie needs, the id and the closing callback. The callback
  // captures the fixture, so it must not run after the test has ended.
  ObjectArray With(ID id) {
    return {id, std::function<void()>([this] { ++closed; })};
  }
  // Gives null if the window, its player part or the player is missing, so callers assert on the
  // result before using it.
  engine::VideoPlayer* Player(GUIAVIPlayerWindow* wnd) {
    return wnd && wnd->GetPlayerPart() ? wnd->GetPlayerPart()->GetVideoPlayer() : nullptr;
  }
  // Expects a window whose player part exists; only a missing button is tolerated.
  bool SkipShown(GUIAVIPlayerWindow* wnd) {
    engine::GameObject* skip = wnd->GetPlayerPart()->GetSkipButton();
    return skip && skip->activeSelf();
  }
  std::string BoxText() const {
    auto* box = boxes->GetOpenBox();
    return box ? box->Box().message : "";
  }

  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
  int closed = 0;
};

TEST_F(MoviePlayerWindowTest, EachIdPlaysItsMovieAndTheSkipButtonShowsOnceLoaded) {
  struct Case {
    ID id;
    const char* clip;
    double length;
  };
  for (const Case& c : {Case{ID::ID_PROLOGUE, "AVI/Prologue.avi.bytes", 3}, Case{ID::ID_OPENING, "Video/Opening.avi", 5}}) {
    SCOPED_TRACE(c.clip);
    GUIAVIPlayerWindow* wnd = mgr->ShowUI<GUIAVIPlayerWindow>(With(c.id));
    // Open is not used here, as its two extra frames would let the movie load and the hidden skip
    // button could no longer be seen.
    StepUntil([&] { return wnd->IsVisible(); }, 10);
    ASSERT_TRUE(wnd->IsVisible());
    EXPECT_FALSE(SkipShown(wnd));  // hidden until the movie has loaded
    Step(2);
    engine::VideoPlayer* player = Player(wnd);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->clipName(), c.clip);
    EXPECT_DOUBLE_EQ(player->length(), c.length);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(SkipShown(wnd));
    // Closing the window from code runs the callback too, so the two movies add up to two calls at
    // the end.
    wnd->CloseWindow(true);
    Step(2);
  }
  EXPECT_EQ(closed, 2);
}

TEST_F(MoviePlayerWindowTest, TheNaturalEndClosesTheWindowAndRunsTheCallbackOnce) {
  // Held through a Ref because closing may destroy the window. The check below accepts both
  // outcomes, a window that is gone and one that is merely hidden.
  engine::Ref<GUIAVIPlayerWindow> wnd(Open(With(ID::ID_PROLOGUE)));
  ASSERT_TRUE(Player(wnd.Get())->isPlaying());
  // The movie lasts 3 seconds: after a step of 2 it is still running, and a further 1.5 carries it
  // past its end.
  Step(1, 2.0f);
  EXPECT_EQ(closed, 0);
  Step(1, 1.5f);
  Step(2);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(wnd.Get() && wnd->IsVisible());
  // Five more seconds pass to show that the end is not reported a second time.
  Step(5, 1.0f);
  EXPECT_EQ(closed, 1);
}

TEST_F(MoviePlayerWindowTest, SkipAndBackAskFirstAndOnlyOkStopsTheMovie) {
  GUIAVIPlayerWindow* wnd = Open(With(ID::ID_PROLOGUE));
  GUIAVIPlayer* part = wnd->GetPlayerPart();
  // The skip button only opens the question. The movie plays on behind it, and nothing is closed
  // until OK is pressed.
  ASSERT_TRUE(part->onClick(part->GetSkipButton()));
  EXPECT_EQ(BoxText(), GUIAVIPlayerWindow::kQuitText);
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::Cancel));
  Step();
  EXPECT_TRUE(Player(wnd)->isPlaying());  // Cancel keeps it playing
  EXPECT_EQ(closed, 0);

  EXPECT_TRUE(wnd->onBack());  // the back key asks the same and is taken
  EXPECT_EQ(BoxText(), GUIAVIPlayerWindow::kQuitText);
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
  Step(2);
  EXPECT_EQ(closed, 1);
}

TEST_F(MoviePlayerWindowTest, AFailedLoadIsShownWithItsFaultAndOkClosesTheWindow) {
  // Replaces the valid clip from the set-up before the window opens, so the load finds the file
  // but fails on its header. The box shows the fixed text with the fault in brackets.
  Put("AVI/Prologue.avi.bytes", "not a clip");
  Open(With(ID::ID_PROLOGUE));
  EXPECT_EQ(BoxText(), "동영상 재생에 실패 했습니다.\n[not a video clip]");
  // The failure box has a single button, and pressing it closes the window and runs the callback
  // as a normal end does.
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OnlyOK));
  Step(2);
  EXPECT_EQ(closed, 1);
}

TEST_F(MoviePlayerWindowTest, WithoutTwoParametersNothingPlays) {
  // The callback is left out, so the window opens with a player that never prepares a clip, and
  // the skip button stays hidden.
  GUIAVIPlayerWindow* wnd = Open({ID::ID_PROLOGUE});
  ASSERT_NE(Player(wnd), nullptr);
  EXPECT_FALSE(Player(wnd)->isPrepared());
  EXPECT_FALSE(SkipShown(wnd));
  // A web address is never played.
  wnd->GetPlayerPart()->PlayFromURL("http://example.test/Opening.avi.bytes");
  Step(2);
  EXPECT_FALSE(Player(wnd)->isPrepared());
}

TEST(VideoClipHeader, ReadsTheLengthAndRefusesAnythingElse) {
  struct Case {
    const char* bytes;
    bool ok;
    double length;
  };
  // A fraction, a length of zero, a Windows line end and a header with no line end are accepted.
  // Refused are a negative length, text, "nan", another header number and empty input.
  for (const Case& c : {Case{"VIDEO/1 12.5\nxx", true, 12.5}, Case{"VIDEO/1 0\r\n", true, 0}, Case{"VIDEO/1 7", true, 7},
                        Case{"VIDEO/1 -1\n", false, 0}, Case{"VIDEO/1 abc\n", false, 0}, Case{"VIDEO/1 nan\n", false, 0},
                        Case{"VIDEO/2 3\n", false, 0}, Case{"", false, 0}}) {
    SCOPED_TRACE(c.bytes);
    // Starts at a value no valid header can give, so an accepted length of 0 proves that the
    // parser wrote it.
    double length = -1;
    std::string fault;
    EXPECT_EQ(engine::VideoPlayer::ParseHeader(c.bytes, length, fault), c.ok);
    // The length counts only on success. A refused header has to explain itself in the fault text,
    // which the failure box shows to the player.
    if (c.ok) EXPECT_DOUBLE_EQ(length, c.length);
    else EXPECT_FALSE(fault.empty());
  }
}

}  // namespace
