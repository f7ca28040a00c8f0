// Content error messages and the native alerts: the boxes and dialogs they show
// and what their buttons do.

#include "net/GContentErrorMessage.h"
#include "player/social/GShopMgr.h"
#include "core/GSeams.h"

#include "NetTest.h"
#include "player/GUtil_Content.h"
#include "net/GAlertMessageBoxMgr.h"
#include "support/MasterData.h"

namespace {

class GContentErrorMessageTest : public nettest::NetTest {
 protected:
  // The base fixture goes first; then the language and session text data is installed, because the
  // tests compare the boxes with full message strings.
  void SetUp() override {
    NetTest::SetUp();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/session_texts.sql"});
  }
};

TEST_F(GContentErrorMessageTest, KnownCodesShowTheirTextAndOthersShowNothing) {
  struct Case {
    ErrorCode code;
    std::string text;  // "" for no box
  };
  const Case cases[] = {
      {ErrorCode::Guild_NotFound, "존재하지 않는 길드입니다."},
      {ErrorCode::Guild_NoPermission, "[T]권한이 부족합니다"},
      {ErrorCode::Guild_MaxLevel, "[T]길드의 레벨이 최대치에 도달했습니다."},
      {ErrorCode::Guild_NotFoundByKeyword, ""},  // a string id without text: a box with an empty text
      {ErrorCode::Guild_Error, "-"},
      {ErrorCode::Success, "-"},
      {ErrorCode::MaxLimitUser, "-"},
  };
  GContentErrorMessage* m = GContentErrorMessage::Get();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.code));
    // The history keeps growing across the cases, so each case compares it with its own starting
    // size. The first four cases must add exactly one box, the last three none.
    size_t before = boxes->History().size();
    m->Show(c.code);
    // "-" marks a code that must add no box. An empty text still goes through the checks below:
    // Guild_NotFoundByKeyword expects one new box whose message is "".
    if (c.text == "-") {
      EXPECT_EQ(boxes->History().size(), before);
      continue;
    }
    ASSERT_EQ(boxes->History().size(), before + 1);
    const GMessageBoxContent& box = boxes->History().back();
    EXPECT_EQ(box.type, MessageBoxType::Only_OK);
    EXPECT_EQ(box.message, c.text);
    // Each box is answered before the next code is shown, so no case begins with the box of the
    // previous one still waiting.
    ASSERT_TRUE(boxes->Press(GMessageBoxButton::OnlyOK));
  }
}

TEST_F(GContentErrorMessageTest, NotEnoughCrystalOffersTheCrystalShopOnOkOnly) {
  GContentErrorMessage::Get()->Show(ErrorCode::NotEnoughCrystal);
  ASSERT_NE(boxes->GetOpenBox(), nullptr);
  EXPECT_EQ(boxes->GetOpenBox()->Box().type, MessageBoxType::OK_Cancel);
  EXPECT_EQ(boxes->GetOpenBox()->Box().message, "크리스탈이 부족합니다. 상점으로 이동하시겠습니까?");
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::Cancel));
  // Cancel must leave the shop tab at None. Checking this before the second round shows that the
  // Crystal tab seen later comes from the OK press alone.
  EXPECT_EQ(GShopMgr::Get()->GetShopType(), Type_ShopTab::None);
  GContentErrorMessage::Get()->Show(ErrorCode::NotEnoughCrystal);
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
  EXPECT_EQ(GShopMgr::Get()->GetShopType(), Type_ShopTab::Crystal);  // the shop is asked to open on that tab
}

TEST_F(GContentErrorMessageTest, NativeAlertsLabelTheirButtonsAndRunTheChosenCallbackNextFrame) {
  EnableLog();
  GAlertMessageBoxMgr* alerts = GAlertMessageBoxMgr::Get();
  std::vector<std::string> ran;
  // Both callbacks write to the local list by reference, so the list has to outlive the Step that
  // runs them.
  alerts->Show(MessageBoxType::OK_Cancel, "제목", "본문", [&] { ran.push_back("ok"); }, [&] { ran.push_back("cancel"); });
  engine::NativeDialogRecord top;
  ASSERT_TRUE(engine::NativeDialog::Top(top));
  EXPECT_EQ(top.title, "제목");
  EXPECT_EQ(top.text, "본문");
  EXPECT_EQ(top.buttons, engine::NativeDialogButtons::Two);
  EXPECT_EQ(top.positiveLabel, "Yes");
  EXPECT_EQ(top.negativeLabel, "No");
  ASSERT_TRUE(engine::NativeDialog::PressNegative());
  // The press only chooses the callback. The list is still empty here and gets "cancel" during the
  // following Step.
  EXPECT_TRUE(ran.empty());
  Step();
  EXPECT_EQ(ran, std::vector<std::string>{"cancel"});

  alerts->Show(MessageBoxType::Only_OK, "t", "x", [&] { ran.push_back("only"); });
  ASSERT_TRUE(engine::NativeDialog::Top(top));
  EXPECT_EQ(top.buttons, engine::NativeDialogButtons::One);
  EXPECT_EQ(top.positiveLabel, "OK");
  EXPECT_EQ(top.negativeLabel, "");
  // A one-button dialog refuses the negative press by returning false, and it stays up for the
  // positive press that follows.
  EXPECT_FALSE(engine::NativeDialog::PressNegative());
  ASSERT_TRUE(engine::NativeDialog::PressPositive());
  Step();
  // The list was not cleared in between, so "cancel" from the first dialog comes before "only";
  // "ok" must not appear.
  EXPECT_EQ(ran, (std::vector<std::string>{"cancel", "only"}));

  // None and Max are not box kinds that can be shown: the dialog history must keep its size, and
  // an error is logged instead.
  size_t shown = engine::NativeDialog::History().size();
  alerts->Show(MessageBoxType::None, "t", "x", [] {});
  alerts->Show(MessageBoxType::Max, "t", "x", [] {});
  EXPECT_EQ(engine::NativeDialog::History().size(), shown);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Error, "MessageBoxType Error"));
}

}  // namespace
