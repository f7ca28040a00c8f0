// The device services: the native alert dialog, vibration and the copy buffer.

#include "engine/NativeDialog.h"

#include "engine/Clipboard.h"
#include "engine/Handheld.h"
#include "support/EngineTest.h"

namespace {

class NativeDialogTest : public testsupport::EngineTest {};

// Dialogs form a stack: B covers A, and A comes back once B is answered. A press only records the
// answer; the callback runs in the next Step.
TEST_F(NativeDialogTest, TheNewestDialogIsOnTopAndItsAnswerArrivesInTheNextFrame) {
  std::vector<std::string> ran;
  engine::NativeDialog::SetButtonLabels("Yes", "No");
  engine::NativeDialog::Show("A", "first", engine::NativeDialogButtons::Two, [&] { ran.push_back("A yes"); },
                             [&] { ran.push_back("A no"); });
  // Labels are taken when a dialog is shown, so this change reaches B but not A, which still reads
  // Yes and No further down.
  engine::NativeDialog::SetButtonLabels("OK", "");
  engine::NativeDialog::Show("B", "second", engine::NativeDialogButtons::One, [&] { ran.push_back("B ok"); },
                             [&] { ran.push_back("B never"); });

  engine::NativeDialogRecord top;
  ASSERT_TRUE(engine::NativeDialog::Top(top));
  EXPECT_EQ(top.title, "B");
  EXPECT_EQ(top.positiveLabel, "OK");
  EXPECT_FALSE(engine::NativeDialog::PressNegative());  // a one-button dialog has none
  EXPECT_TRUE(engine::NativeDialog::PressPositive());
  // The press has succeeded, yet no callback may run before the frame.
  EXPECT_TRUE(ran.empty());
  Step();
  EXPECT_EQ(ran, std::vector<std::string>{"B ok"});

  ASSERT_TRUE(engine::NativeDialog::Top(top));
  EXPECT_EQ(top.title, "A");
  EXPECT_EQ(top.positiveLabel, "Yes");
  EXPECT_EQ(top.negativeLabel, "No");
  EXPECT_TRUE(engine::NativeDialog::PressNegative());
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"B ok", "A no"}));
  EXPECT_FALSE(engine::NativeDialog::IsOpen());
  // With no dialog open, a press reports false instead of failing.
  EXPECT_FALSE(engine::NativeDialog::PressPositive());

  // History keeps the order of showing, not of answering: A is at index 0 although B was answered
  // first.
  auto history = engine::NativeDialog::History();
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[0].answer, engine::NativeDialogAnswer::Negative);
  EXPECT_EQ(history[1].answer, engine::NativeDialogAnswer::Positive);
  EXPECT_EQ(history[1].negativeLabel, "");
}

TEST_F(NativeDialogTest, EveryEngineStartsWithoutDialogsVibrationsOrCopiedText) {
  // Leaves an unanswered dialog, a vibration and copied text behind, so that the restart has
  // something of each to clear. The empty callback is never called here, as nobody presses the
  // button.
  engine::NativeDialog::Show("t", "x", engine::NativeDialogButtons::One, {});
  engine::Handheld::Vibrate();
  engine::Clipboard::SetText("copied");
  EXPECT_EQ(engine::Handheld::VibrationCount(), 1);
  EXPECT_EQ(engine::Clipboard::text(), "copied");
  RestartEngine();
  EXPECT_FALSE(engine::NativeDialog::IsOpen());
  EXPECT_TRUE(engine::NativeDialog::History().empty());
  EXPECT_EQ(engine::Handheld::VibrationCount(), 0);
  EXPECT_EQ(engine::Clipboard::text(), "");
}

}  // namespace
