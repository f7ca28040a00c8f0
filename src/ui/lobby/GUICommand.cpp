/*
 * Binds command names to methods that open a window, a shop or one page of a menu. The table pairs
 * each name with its method, and Awake registers this object with the command handlers. Many verbs
 * are one-line calls into the helpers at the top, which differ in how the window is brought up and
 * in what they pass as its parameter; a few verbs check the entry level first. The component keeps
 * no state between verbs, so they need no particular order.
 */
#include "ui/lobby/GUICommand.h"

#include "player/GUtil_Content.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/types/Type_NPC.h"
#include "masterdata/types/Type_UIWindow.h"
#include "player/GUserDataMgr.h"
#include "player/social/GShopMgr.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/cards/growth/GUICardDeck_Generate.h"
#include "ui/forge/GUIWindowForge.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/PrefabName.h"
#include "ui/items/GUIWndCharacterFlag.h"
#include "ui/quest/GUIMissionMenuWindow.h"
#include "ui/social/GUISocialMainWindow.h"
#include "ui/social/chat/GUIWindowChatWindow.h"
#include "ui/social/guild/GUIWindowGGuild.h"
#include "ui/social/mail/GUIWindowMailWindow.h"
#include "ui/stage/GUIChallengeWindow.h"
#include "ui/stage/adventure/GUIWindowAdventure.h"
#include "ui/stage/arena/GUIWindowArena.h"
#include "ui/stage/info/GUIInfoBookWindow.h"
#include "ui/stage/train/GUIWindowTrainMode.h"
#include "ui/stage/dailydungeon/GUIWindowDailyDungeon.h"
#include "ui/widgets/menu/GUIMenuWindow.h"
#include "stage/entry/GEntryRaidMgr.h"

namespace {

using eIndex = GUIMenuWindow::eIndex;

// The content window of class T once the screen's fade is black; the fade
// does not wait for it.
template <class T>
void FadeOpen(ObjectArray params = {}) {
  // FadeIn is called on the class, so this helper needs no manager pointer and no null test,
  // unlike those that use FadeUI.
  GUIMgr::FadeIn<T>(std::move(params));
}

// A menu window on its page: the page is the command's number.
template <class T>
void Menu(eIndex index) {
  // The page travels as an int32_t, not as eIndex. Parameters are held as std::any, which gives a
  // value back only under its exact type, so the window must read an int32_t.
  FadeOpen<T>({static_cast<int32_t>(index)});
}

// Passes the page in the same form as Menu, but through the manager's FadeUI; without a manager
// the verb does nothing.
void CardMenu(eIndex index) {
  if (GUIMgr* ui = GUIMgr::Get()) ui->FadeUI<GUICardDeck_MainWindow>({static_cast<int32_t>(index)});
}

void MissionMenu(eIndex index) {
  if (GUIMgr* ui = GUIMgr::Get()) ui->FadeUI<GUIMissionMenuWindow>({static_cast<int32_t>(index)});
}

// Bringing up the shop is left to the shop manager; no fade is started here.
void ShowNpcShop(Type_NPC type) {
  if (GShopMgr* shop = GShopMgr::Get()) shop->ShowNpcShop(type);
}

// The forge's tab (GForgeType): Reinforce 0, Promotion 1, Carving 2, Extract 3.
void Forge(Type_UIWindow gate, int32_t forgeType) {
  // Each tab is checked under its own window type, and a refusal returns before the forge is
  // touched.
  if (!GUtil::CheckEnterLevel(gate)) return;
  if (GUIMgr* ui = GUIMgr::Get()) ui->FadeUI<GUIWindowForge>({forgeType});
}

// The character window on its content (PrefabName).
void CharacterFlag(PrefabName content) {
  // Here the enum itself is the parameter, not its number, so the window has to read a PrefabName.
  if (GUIMgr* ui = GUIMgr::Get()) ui->FadeUI<GUIWndCharacterFlag>({content});
}

}  // namespace

const GCommandHandlerSystem::GCommandTable<GUICommand>& GUICommand::CommandTable() {
  using GCommandHandlerSystem::Verb;
  using C = GUICommand;
  // Built once, on the first call, and returned by reference afterwards. The quoted name is
  // independent of the method's C++ name, so renaming a method leaves its command as it was, and a
  // new verb needs an entry here besides its declaration.
  static const GCommandHandlerSystem::GCommandTable<GUICommand> table = {
      Verb("Show_AdventureWindow", "모험 윈도우 열기", &C::Show_AdventureWindow),
      Verb("Close_AdventureWindow", "모험 윈도우 닫기", &C::Close_AdventureWindow),
      Verb("Close_Test", "테스트용", &C::Close_Test),
      Verb("Venture", "모험", &C::Venture),
      Verb("Challenge", "도전", &C::Challenge),
      Verb("CardSet", "카드 편집", &C::CardSet),
      Verb("Card_Reinforcement", "카드 강화", &C::Card_Reinforcement),
      Verb("Card_HolyStoneExtraction", "카드 신석추출", &C::Card_HolyStoneExtraction),
      Verb("Card_DarkStoneExtraction", "카드 마석추출", &C::Card_DarkStoneExtraction),
      Verb("Card_Sell", "카드 판매", &C::Card_Sell),
      Verb("Card_Synthesis", "카드 합성", &C::Card_Synthesis),
      Verb("Card_Awakening", "카드 각성", &C::Card_Awakening),
      Verb("Card_Making", "카드제작", &C::Card_Making),
      Verb("Mission_Period", "미션 기간", &C::Mission_Period),
      Verb("Mission_General", "미션 일반", &C::Mission_General),
      Verb("Mission_Sequential", "미션 순차", &C::Mission_Sequential),
      Verb("Mission_MonthlySequential", "미션 월별", &C::Mission_MonthlySequential),
      Verb("Mission_Event", "미션 이벤트", &C::Mission_Event),
      Verb("Party", "소셜 파티", &C::Party),
      Verb("Friend", "소셜 친구", &C::Friend),
      Verb("Community_PvP", "커뮤니티결투", &C::Community_PvP),
      Verb("Store_Equip", "상점장비", &C::Store_Equip),
      Verb("Store_Card", "상점카드", &C::Store_Card),
      Verb("Store_Crystal", "상점수정", &C::Store_Crystal),
      Verb("Store_Gold", "상점골드", &C::Store_Gold),
      Verb("Store_Dena", "상점데나", &C::Store_Dena),
      Verb("Store_Sundries", "상점소모품", &C::Store_Sundries),
      Verb("RelicBox", "유물상점", &C::RelicBox),
      Verb("ShopSecret", "비밀상점", &C::ShopSecret),
      Verb("Adamantium", "아다만티움상점", &C::Adamantium),
      Verb("Train", "열차돌파전", &C::Train),
      Verb("Raid", "레이드", &C::Raid),
      Verb("Arena", "아레나", &C::Arena),
      Verb("WeekdayDungeon", "요일던전", &C::WeekdayDungeon),
      Verb("MonsterBook", "몬스터 도감", &C::MonsterBook),
      Verb("Guild", "길드", &C::Guild),
      Verb("Item_Reinforcement", "대장간_강화", &C::Item_Reinforcement),
      Verb("Item_Advancement", "대장간_승급", &C::Item_Advancement),
      Verb("Item_Piercing", "대장간_각인", &C::Item_Piercing),
      Verb("Item_Decomposition", "대장간_분해", &C::Item_Decomposition),
      Verb("Equip", "장비", &C::Equip),
      Verb("MilitaryLank", "계급", &C::MilitaryLank),
      Verb("Storage", "창고", &C::Storage),
      Verb("Mail", "우편", &C::Mail),
      Verb("Chatting", "채팅", &C::Chatting),
  };
  return table;
}

void GUICommand::Awake() { GCommandHandlers::RegisterCommandHandlers(this); }

void GUICommand::OnDestory() { GCommandHandlers::UnregisterGCommandHandlers(this); }

void GUICommand::Show_AdventureWindow(int32_t, DPLocale, std::string, float) { FadeOpen<GUIWindowAdventure>(); }

void GUICommand::Close_AdventureWindow() { GUIMgr::CloseIfSafe<GUIWindowAdventure>(); }

void GUICommand::Close_Test() { Close_AdventureWindow(); }

void GUICommand::Venture() {
  // A refusal here returns without the notice at the end, which is kept for the field check.
  if (!GUtil::CheckEnterLevel(Type_UIWindow::Venture)) return;
  GUserDataMgr* user = GUserDataMgr::Get();
  const DBC_Field* field = user ? user->GetFieldTable() : nullptr;
  // Only a field row with type 1 opens the window. Another type, a missing row or a missing user
  // manager falls through to the notice, so a lookup that fails counts as a closed field.
  if (field && field->OpenFieldType == 1) {
    FadeOpen<GUIWindowAdventure>();
    return;
  }
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::Only_OK, Type_UIGameString::Title_Notice,
              Type_UIGameString::Map_Local_EntryLimit_PopUp);
}

void GUICommand::Challenge() {
  if (GUIMgr* ui = GUIMgr::Get()) ui->FadeUI<GUIChallengeWindow>({});
}

// The page numbers do not follow the order of the verbs: awakening is Third and synthesis Fourth,
// while the two extractions take Fifth and Sixth and selling Seventh. They must match the page
// order of the card window, so moving a page there means changing its number here.
void GUICommand::CardSet() { CardMenu(eIndex::First); }
void GUICommand::Card_Reinforcement() { CardMenu(eIndex::Second); }
void GUICommand::Card_HolyStoneExtraction() { CardMenu(eIndex::Fifth); }
void GUICommand::Card_DarkStoneExtraction() { CardMenu(eIndex::Sixth); }
void GUICommand::Card_Sell() { CardMenu(eIndex::Seventh); }
void GUICommand::Card_Synthesis() { CardMenu(eIndex::Fourth); }
void GUICommand::Card_Awakening() { CardMenu(eIndex::Third); }
void GUICommand::Card_Making() {
  // Making cards has a window of its own and therefore passes no page.
  if (GUIMgr* ui = GUIMgr::Get()) ui->FadeUI<GUICardDeck_GenerateNpcWindow>({});
}

// Unlike the card verbs, these run in page order, First to Fifth.
void GUICommand::Mission_Period() { MissionMenu(eIndex::First); }
void GUICommand::Mission_General() { MissionMenu(eIndex::Second); }
void GUICommand::Mission_Sequential() { MissionMenu(eIndex::Third); }
void GUICommand::Mission_MonthlySequential() { MissionMenu(eIndex::Fourth); }
void GUICommand::Mission_Event() { MissionMenu(eIndex::Fifth); }

// Party, friend and duel are pages of one window; guild, mail and chat each open a separate window
// further down.
void GUICommand::Party() { Menu<GUISocialMainWindow>(eIndex::First); }
void GUICommand::Friend() { Menu<GUISocialMainWindow>(eIndex::Second); }
void GUICommand::Community_PvP() { Menu<GUISocialMainWindow>(eIndex::Third); }

// The store verbs differ only in the tab they name. Store_Sundries is the one whose tab is called
// something else, Expendable.
void GUICommand::Store_Equip() { GCUtil::MoveShop(Type_ShopTab::Equip); }
void GUICommand::Store_Card() { GCUtil::MoveShop(Type_ShopTab::Card); }
void GUICommand::Store_Crystal() { GCUtil::MoveShop(Type_ShopTab::Crystal); }
void GUICommand::Store_Gold() { GCUtil::MoveShop(Type_ShopTab::Gold); }
void GUICommand::Store_Dena() { GCUtil::MoveShop(Type_ShopTab::Dena); }
void GUICommand::Store_Sundries() { GCUtil::MoveShop(Type_ShopTab::Expendable); }

// These three shops are chosen by NPC type instead of by shop tab.
void GUICommand::RelicBox() { ShowNpcShop(Type_NPC::NPC_RelictBox); }
void GUICommand::ShopSecret() { ShowNpcShop(Type_NPC::NPC_SecretShop); }
void GUICommand::Adamantium() { ShowNpcShop(Type_NPC::NPC_Adamantium); }

// Makes no level check of its own, unlike Arena and WeekdayDungeon.
void GUICommand::Train() { FadeOpen<GUIWindowTrainMode>(); }

void GUICommand::Raid() {
  // The raid manager opens its own menu, so a condition on entering raids does not belong to this
  // verb.
  if (GEntryRaidMgr* raids = GEntryRaidMgr::Get()) raids->OpenMenuUI();
}

void GUICommand::Arena() {
  // The check comes before the fade, so a refused player stays on the current screen.
  if (!GUtil::CheckEnterLevel(Type_UIWindow::Arena)) return;
  FadeOpen<GUIWindowArena>();
}

void GUICommand::WeekdayDungeon() {
  if (!GUtil::CheckEnterLevel(Type_UIWindow::WeekdayDungeon)) return;
  if (GUIMgr* ui = GUIMgr::Get()) ui->FadeUI<GUIWindowDailyDungeon>({});
}

void GUICommand::MonsterBook() { Menu<GUIInfoBookWindow>(eIndex::First); }

void GUICommand::Guild() {
  // The content gate always refuses: the verb only shows its notice.
  if (!GCUtil::InvalidContentMessage()) return;
  if (!GUtil::CheckEnterLevel(Type_UIWindow::Guild)) return;
  if (GUIMgr* mgr = GUIMgr::Get()) mgr->ShowUI<GUIWindowGGuild>();
}

// The number selects the tab and the type selects the level check, so the two must be changed
// together. Item_Piercing, for example, is checked as Item_Piercing and then opens tab 2, Carving;
// Item_Decomposition opens tab 3, Extract.
void GUICommand::Item_Reinforcement() { Forge(Type_UIWindow::Item_Reinforcement, 0); }
void GUICommand::Item_Advancement() { Forge(Type_UIWindow::Item_Advancement, 1); }
void GUICommand::Item_Piercing() { Forge(Type_UIWindow::Item_Piercing, 2); }
void GUICommand::Item_Decomposition() { Forge(Type_UIWindow::Item_Decomposition, 3); }

// One window serves all three verbs; the prefab name alone decides which content it starts on.
void GUICommand::Equip() { CharacterFlag(PrefabName::Char_Equipment); }
void GUICommand::MilitaryLank() { CharacterFlag(PrefabName::Char_MilitaryRank); }
void GUICommand::Storage() { CharacterFlag(PrefabName::Char_StoreHouse); }

void GUICommand::Mail() {
  if (GUIMgr* mgr = GUIMgr::Get()) mgr->FadeUI<GUIWindowMailWindow>({});
}

void GUICommand::Chatting() {
  // Uses ShowUI where Mail uses FadeUI, so the chat is not opened through the fade call.
  if (GUIMgr* ui = GUIMgr::Get()) ui->ShowUI<GUIWindowChatWindow>();
}
