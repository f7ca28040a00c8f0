#pragma once
// The shortcut verbs that open content windows: a component the lobby adds to
// the window manager's object when the manager is made (RegisterLobbyHooks); it
// registers its 45 verbs once, when it is created, for the whole run. Every
// verb returns nothing.

#include <string>

#include "account/DPLocale.h"
#include "engine/Component.h"
#include "core/GCommandHandlers.h"

class GUICommand : public engine::Behaviour {
 public:
  static const GCommandHandlerSystem::GCommandTable<GUICommand>& CommandTable();

  void Awake() override;
  // Unregisters the verbs (nothing calls it: the manager lives for the run).
  void OnDestory();

  // The four arguments are only converted, never used.
  void Show_AdventureWindow(int32_t nTest, DPLocale Language, std::string strTest, float fTest);
  void Close_AdventureWindow();
  void Close_Test();
  void Venture();
  void Challenge();
  void CardSet();
  void Card_Reinforcement();
  void Card_HolyStoneExtraction();
  void Card_DarkStoneExtraction();
  void Card_Sell();
  void Card_Synthesis();
  void Card_Awakening();
  void Card_Making();
  void Mission_Period();
  void Mission_General();
  void Mission_Sequential();
  void Mission_MonthlySequential();
  void Mission_Event();
  void Party();
  void Friend();
  void Community_PvP();
  void Store_Equip();
  void Store_Card();
  void Store_Crystal();
  void Store_Gold();
  void Store_Dena();
  void Store_Sundries();
  void RelicBox();
  void ShopSecret();
  void Adamantium();
  void Train();
  void Raid();
  void Arena();
  void WeekdayDungeon();
  void MonsterBook();
  void Guild();
  void Item_Reinforcement();
  void Item_Advancement();
  void Item_Piercing();
  void Item_Decomposition();
  void Equip();
  void MilitaryLank();
  void Storage();
  void Mail();
  void Chatting();
};
