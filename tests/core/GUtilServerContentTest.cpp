// The utilities of server messages, level gates, content shortcuts, name
// checks, master-data texts, items and the local player, and the environment.

#include <gtest/gtest.h>

#include "account/DPLocale.h"
#include "core/GGameSetting.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "player/GUtil_Content.h"
#include "ui/framework/GUtil_ContentWindow.h"
#include "core/GUtil_Env.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/tables/GUtil_Server.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Handheld.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "net/protocol/CardGuid.h"
#include "net/protocol/GItemData.h"
#include "net/protocol/GPlayerData.h"
#include "player/items/GItemMgr.h"
#include "player/social/GShopMgr.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/WorldFixture.h"
#include "core/GCommandHandlers.h"

namespace {

// An owner of one shortcut verb that notes its calls.
class GuildCommand : public engine::Behaviour {
 public:
  // One static table serves every instance. The handler takes an int32_t, so the text argument of
  // the shortcut has to be converted before the call.
  static const GCommandHandlerSystem::GCommandTable<GuildCommand>& CommandTable() {
    static const GCommandHandlerSystem::GCommandTable<GuildCommand> table = {
        GCommandHandlerSystem::Verb("OpenGuild", "", &GuildCommand::OpenGuild)};
    return table;
  }
  void OpenGuild(int32_t tab) { calls.push_back("OpenGuild " + std::to_string(tab)); }
  std::vector<std::string> calls;
};

// The fixture makes the local avatar and registers a shortcut verb of its
// own; the item store, the word filter and the shop are the real ones.
class GUtilServerContentTest : public testsupport::MasterDataTest {
 protected:
  // The order matters. The base fixture and the world content come first, then the rows the tests
  // read. The presenter is set before anything can show a box, and the player's job is set before
  // the avatar is made from the data.
  void SetUp() override {
    MasterDataTest::SetUp();
    testsupport::SetUpWorldContent();
    // Fields 10 and 11 are titled like scenario region 2 and like no region.
    InstallMasterData({"masterdata/lang.sql", "masterdata/session_texts.sql", "masterdata/content_fields.sql",
                       "masterdata/guild_mission_holystone.sql", "masterdata/content_units.sql"},
                      R"(INSERT INTO "Field" ("ID", "StageTitle_Lang") VALUES (10, 7002), (11, 7999);
                         INSERT INTO "Banned_IDWord" VALUES (3, 'badguy');
                         INSERT INTO "Lang_ContentString_Kor" VALUES (7999, '어딘가');)");
    // Keeps the boxes in memory, so that tests can read their texts and press their buttons.
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    GUtil_MessageBox::SetPresenter(boxes);
    player.Job = 1;
    ASSERT_TRUE(me.Make());
    // Registered so that a content shortcut can find the OpenGuild verb and its call can be
    // observed.
    command = engine::GameObject::Create("Commands")->AddComponent<GuildCommand>();
    GCommandHandlers::RegisterCommandHandlers(command);
  }
  // The message of the box shown last; "" when none was.
  std::string LastBox() const { return boxes->History().empty() ? "" : boxes->History().back().message; }

  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
  testsupport::LocalAvatar me;
  // Refers into me, so it must be declared after it.
  GPlayerData& player = me.data;
  GuildCommand* command = nullptr;
};

TEST_F(GUtilServerContentTest, ServerCodesBecomeTheirTextsInAnOkBoxAndStopTheCaller) {
  // Code 0 means success: the caller may go on and no box appears.
  EXPECT_TRUE(GUtil::ShowServerMsgBox(0));
  EXPECT_TRUE(boxes->History().empty());

  struct Case {
    int32_t code;
    std::string text;
  };
  // A code without a usable text, whether its row names none or there is no row, falls back to the
  // generic message with the number in it. Negative codes do the same.
  const Case cases[] = {
      {612, "서버 접속 인원이 가득 찼습니다."},
      {700, "System Error. ErrorCode[700]"},   // a row that names no text
      {1234, "System Error. ErrorCode[1234]"},  // no row
      {-3, "System Error. ErrorCode[-3]"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(GUtil::ShowServerMsgBox(c.code)) << c.code;
    ASSERT_NE(boxes->GetOpenBox(), nullptr);
    EXPECT_EQ(boxes->GetOpenBox()->Box().type, MessageBoxType::Only_OK);
    EXPECT_EQ(boxes->GetOpenBox()->Box().message, c.text);
    EXPECT_EQ(GUtil::FindErrorMsg(c.code), c.text);
    // Closes the box, so that the open box of the next case is its own.
    ASSERT_TRUE(boxes->Press(GMessageBoxButton::OnlyOK));
  }
}

TEST_F(GUtilServerContentTest, TheLevelGateLetsThePlayerInFromTheMinimumLevel) {
  // One level below the minimum of 20 in the Arena row.
  player.Level = 19;
  EXPECT_FALSE(GUtil::CheckEnterLevel(Type_UIWindow::Arena));
  EXPECT_EQ(LastBox(), "20 레벨부터 입장할 수 있습니다.");
  EXPECT_EQ(boxes->History().back().type, MessageBoxType::Only_OK);
  player.Level = 20;
  // Remembered so that the two passing checks can be shown to add no box.
  size_t shown = boxes->History().size();
  EXPECT_TRUE(GUtil::CheckEnterLevel(Type_UIWindow::Arena));
  EXPECT_TRUE(GUtil::CheckEnterLevel(Type_UIWindow::Mail));  // no row: open
  EXPECT_EQ(boxes->History().size(), shown);
  me.Remove();  // no local player: level 0
  EXPECT_FALSE(GUtil::CheckEnterLevel(Type_UIWindow::Arena));
  // Still open at level 0, so a missing player is refused only where a minimum applies.
  EXPECT_TRUE(GUtil::CheckEnterLevel(Type_UIWindow::Venture));
}

TEST_F(GUtilServerContentTest, ContentShortcutsRunTheirCommandOrOpenTheShopTab) {
  EnableLog();
  // The shortcut data supplies the tab 2, which reaches the handler as a number.
  GUtil::GoContentWindow(Type_UIWindow::Guild);
  // Has no shortcut row, so it runs no command and leaves only a warning. The list of calls
  // therefore still holds one entry.
  GUtil::GoContentWindow(Type_UIWindow::Mail);
  EXPECT_EQ(command->calls, std::vector<std::string>{"OpenGuild 2"});
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DBC_Type_UIWindow does not contain Id :Mail PromotionMaterial"));
  // With the shop window closed, each asks for the shop info to open it on its tab.
  const std::pair<void (*)(), Type_ShopTab> shortcuts[] = {{&GUtil::OpenGoldShop, Type_ShopTab::Gold},
                                                           {&GUtil::OpenCrystalShop, Type_ShopTab::Crystal},
                                                           {&GUtil::OpenVPShop, Type_ShopTab::Expendable},
                                                           {&GUtil::OpenDenaShop, Type_ShopTab::Dena}};
  for (const auto& [open, tab] : shortcuts) {
    open();
    // The four tabs differ, so from the second on the check passes only if that very call changed
    // the shop type.
    EXPECT_EQ(GShopMgr::Get()->GetShopType(), tab);
  }
}

TEST_F(GUtilServerContentTest, NameChecksGiveTheRuleOrTheWrongNameMessage) {
  const std::string rule = "이름은 2~8자의 한글, 영문, 숫자만 쓸 수 있습니다.";
  const std::string wrong = "사용할 수 없는 이름입니다.";
  struct Case {
    std::string name;
    std::string message;  // "" when it passes
  };
  // The limits count characters, not bytes: the eight Hangul syllables take 24 bytes in UTF-8 and
  // still pass, while nine Latin letters are too many. Spaces and punctuation break the rule.
  // "badguy" keeps the rule with six letters and fails on the banned word added in SetUp, so it
  // gets the other message.
  const Case cases[] = {
      {"ab", ""},         {"가나다라마바사아", ""}, {"Kim99", ""},
      {"a", rule},        {"abcdefghi", rule},      {"", rule},
      {"ab cd", rule},    {"이름!", rule},          {"\xF0\x9F\x98\x80x", rule},  // an emoji is no letter
      {"badguy", wrong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A passing name must leave the history as it was. A failing one is judged by the last
    // message.
    size_t shown = boxes->History().size();
    EXPECT_EQ(GUtil::IsCheckWord(c.name), c.message.empty());
    if (c.message.empty()) {
      EXPECT_EQ(boxes->History().size(), shown);
    } else {
      EXPECT_EQ(LastBox(), c.message);
    }
  }
  // Hangul counts as a letter only in Korean.
  GLocalizeMgr::Get()->ChangeLanguage(DPLocale::EN_US);
  // The same kind of name passed above in Korean. After the switch both the verdict and the
  // language of the message change.
  EXPECT_FALSE(GUtil::IsCheckWord("가나"));
  EXPECT_EQ(LastBox(), "Names take 2 to 8 letters or digits.");
}

TEST_F(GUtilServerContentTest, FiltersMaskWithTheirOwnListAndTheOtherKindsChangeNothing) {
  EXPECT_EQ(GUtil::ChatFilter("hello"), "hello");
  // The mask has one star for each character. The chat list masks only the first word, while the
  // name list also masks the three-syllable one.
  EXPECT_EQ(GUtil::ChatFilter("너 바보 운영자"), "너 ** 운영자");
  EXPECT_EQ(GUtil::IdFilter("너 바보 운영자"), "너 ** ***");
  // The word masked by the chat filter passes through these two unchanged.
  EXPECT_EQ(GUtil::ExceptFilter("바보"), "바보");
  EXPECT_EQ(GUtil::SimilarFilter("바보"), "바보");
}

TEST_F(GUtilServerContentTest, MasterDataTextsOfOptionsAbilitiesAndScenarioRegions) {
  // What the second number selects depends on the option: for 21 and 22 it is a monster type, and
  // for option 1 the value 1 gives the same text as the Strength ability. A number that selects
  // nothing gives an empty text.
  EXPECT_EQ(GUtil::GetItemRealOption(21, 3), "보스에게 받는 피해 감소");
  EXPECT_EQ(GUtil::GetItemRealOption(22, 3), "보스에게 주는 피해 증가");
  EXPECT_EQ(GUtil::GetItemRealOption(22, 99), "");  // no such monster type
  EXPECT_EQ(GUtil::GetItemRealOption(1, 1), "힘");
  EXPECT_EQ(GUtil::GetItemRealOption(1, 4), "");
  EXPECT_EQ(GUtil::GetItemRealOption(5, 0), "화염 증폭");
  EXPECT_EQ(GUtil::GetOptionTypeUnit(5), Type_UIGameString::CharMenu_UserInfo_ApValue);
  EXPECT_EQ(GUtil::GetOptionTypeUnit(77), Type_UIGameString::None);
  EXPECT_EQ(GUtil::SetUIStringByAbility(Type_Ability::Strength), "힘");
  EXPECT_EQ(GUtil::SetUIStringByAbility(Type_Ability::Wisdom), "");

  // A field belongs to the region whose title text it shares. Field 10 has title 7002, that of
  // region 2, while 7999 on field 11 matches no region.
  EXPECT_EQ(GUtil::GetScenarioTypeByFieldId(10), Type_ScenarioField::Underground);
  EXPECT_EQ(GUtil::GetScenarioTypeByFieldId(11), Type_ScenarioField::None);
  EXPECT_EQ(GUtil::GetScenarioTypeByFieldId(12), Type_ScenarioField::None);  // no field row
}

TEST_F(GUtilServerContentTest, ItemsAndThePlayersSums) {
  GItemData item;
  item.Flags = ItemFlags::OpenSlot1 | ItemFlags::OpenSlot3 | ItemFlags::Equipped;
  // Equipped is set as well but opens no socket, so two of the three flags count.
  EXPECT_EQ(GUtil::GetOpenSocketCount(&item), 2);
  EXPECT_EQ(GUtil::GetOpenSocketCount(nullptr), 0);
  EXPECT_EQ(GUtil::GetMyItemCount(5), 0);  // the store has none
  auto stack = std::make_shared<GItemData>();
  stack->ObjectId = 77;
  stack->TableId = 5;
  stack->StackCount = 7;
  GItemMgr::Get()->CreateItem(stack);
  // The count is the size of the stack, 7, and not the number of item objects, which is 1.
  EXPECT_EQ(GUtil::GetMyItemCount(5), 7);
  EXPECT_EQ(GUtil::GetMyItemCount(6), 0);
  EXPECT_TRUE(GUtil::HasAnyFlag(CardFlag::Protected | CardFlag::Used, CardFlag::Used));
  EXPECT_FALSE(GUtil::HasAnyFlag(CardFlag::Protected, CardFlag::Used));

  // The three attack values add up plainly to 15.9. The expected 18.3 is reached when the soul
  // value counts twice, 10.5 + 3.0 + 2 * 2.4, and the defence fits the same way: -1.5 + 0.2 + 2 *
  // 0.1 = -1.1.
  player.PhysicAp = 10.5f;
  player.MagicAp = 3.0f;
  player.SoulAp = 2.4f;
  player.PhysicDp = -1.5f;
  player.MagicDp = 0.2f;
  player.SoulDp = 0.1f;
  EXPECT_EQ(GUtil::GetPlayerAtk(), 18);  // 18.3
  // Rounding down would give -2 here, so the negative sum tells truncation from flooring.
  EXPECT_EQ(GUtil::GetPlayerDef(), -1);  // -1.1, towards zero
  struct Label {
    std::string text;
    void SetText(const std::string& t) { text = t; }
  } atk, def;
  GUtil::SetPlayerATKDEF(&atk, &def);
  EXPECT_EQ(atk.text, "공격력 18");
  EXPECT_EQ(def.text, "방어력 -1");
  me.Remove();
  // Without a local player both sums are 0, although the data object still holds the values.
  EXPECT_EQ(GUtil::GetPlayerAtk(), 0);
  EXPECT_EQ(GUtil::GetPlayerDef(), 0);

  // The player id is the low 32 bits of the object id, so the bit above them is dropped.
  EXPECT_EQ(GUtil::ObjectIdToPlayerId((1ull << 32) | 1000u), 1000u);
}

TEST_F(GUtilServerContentTest, TheEnvironmentQuitsAsksVibratesAndCopies) {
  EXPECT_FALSE(GUtil::IsEditorMode());
  // Only asks at first. Cancel must leave the application running, so the question is put a second
  // time to test OK.
  GUtil::AppQuit();
  ASSERT_NE(boxes->GetOpenBox(), nullptr);
  EXPECT_EQ(boxes->GetOpenBox()->Box().type, MessageBoxType::OK_Cancel);
  EXPECT_EQ(boxes->GetOpenBox()->Box().message, "게임을 종료하시겠습니까?");
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::Cancel));
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  GUtil::AppQuit();
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
  EXPECT_TRUE(engine::Application::IsQuitRequested());

  // The setting belongs to a shared object, so its old value is kept here and put back after both
  // cases.
  bool vibe = GGameSetting::Current().m_Vibe;
  GGameSetting::Current().m_Vibe = false;
  GUtil::Vibrate();
  EXPECT_EQ(engine::Handheld::VibrationCount(), 0);
  GGameSetting::Current().m_Vibe = true;
  GUtil::Vibrate();
  EXPECT_EQ(engine::Handheld::VibrationCount(), 1);
  GGameSetting::Current().m_Vibe = vibe;

  // Called without an argument it reads the clipboard, and with a text it writes it.
  EXPECT_EQ(GUtil::ClipBoard(), "");
  GUtil::ClipBoard("ACC-1234");
  EXPECT_EQ(GUtil::ClipBoard(), "ACC-1234");
}

// Uses no fixture, because it needs an engine started with a different platform setting.
TEST(GUtilEnv, TheEditorIsToldByThePlatform) {
  engine::ApplicationSettings settings;
  // Set before the engine is constructed, since the settings are handed over to its constructor.
  settings.platform = engine::RuntimePlatform::WindowsEditor;
  engine::Engine e(settings);
  EXPECT_TRUE(GUtil::IsEditorMode());
}

}  // namespace
