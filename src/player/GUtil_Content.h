#pragma once
// GUtil: level gates and content shortcuts, name and chat checks, master-data
// texts of item options, abilities and scenario regions, item counts and
// sockets, the local player's attack and defence sums, player ids from object
// ids. Main thread only.
//
// Names and chat texts go through the word filter (player/social/GWordFilter),
// the shop shortcuts through the shop manager (player/social/GShopMgr) and a
// window's shortcut command through the command registry
// (core/GCommandHandlers). The local player is the avatar's
// (world/avatar/GAvatar): without one, its level and sums count as 0.

#include <cstdint>
#include <string>

#include "masterdata/types/Type_Ability.h"
#include "masterdata/types/Type_ScenarioField.h"
#include "masterdata/types/Type_ShopTab.h"
#include "masterdata/types/Type_UIGameString.h"
#include "masterdata/types/Type_UIWindow.h"

enum class CardFlag : int32_t;
struct GItemData;
struct GPlayerData;

namespace GUtil {

// True when the content has no window row or the local player's level reaches
// its MinLevel; otherwise shows the level message and returns false.
bool CheckEnterLevel(Type_UIWindow type);
void OpenGoldShop();
void OpenCrystalShop();
void OpenVPShop();
void OpenDenaShop();

std::string ChatFilter(const std::string& str);
std::string IdFilter(const std::string& str);
std::string ExceptFilter(const std::string& str);
std::string SimilarFilter(const std::string& str);
// Validates a typed player name: 2 to 8 characters, each a Latin letter, a
// digit or (in Korean) a Hangul syllable, and no banned name word. On a refusal
// shows the rule or the wrong-name message and returns false.
bool IsCheckWord(const std::string& text);

// The scenario region whose localised name equals the field's stage title; None
// when there is none.
Type_ScenarioField GetScenarioTypeByFieldId(int32_t fieldId);
// The display text of an item option with its first value.
std::string GetItemRealOption(int32_t optionName, int32_t value1);
// The interface string that names the unit of the option's value; None without a row.
Type_UIGameString GetOptionTypeUnit(int32_t option);
// The localised name of an ability; "" without a row.
std::string SetUIStringByAbility(Type_Ability ability);

// How many of the item's sockets are open (0 to 3); 0 for no item.
int32_t GetOpenSocketCount(const GItemData* itemData);
// The stack count of the first item of that table id; 0 when the player has none.
int32_t GetMyItemCount(int32_t tableId);
bool HasAnyFlag(CardFlag flags, CardFlag flag);
// A VP cost after the local player's reduction (halves to even); the largest
// int without a local player.
int32_t GetFinalVPCount(int32_t origCount);
// Physical + magical + 2 × soul, the fraction dropped; 0 without player data.
int32_t GetPlayerAtk();
int32_t GetPlayerDef();
// The attack and defence texts (interface strings 40320 and 40319 with the sums).
std::string PlayerAtkText();
std::string PlayerDefText();
// Sets two labels (anything with SetText(text); null is skipped) to those texts.
template <class Label>
void SetPlayerATKDEF(Label* atkLabel, Label* defLabel) {
  if (atkLabel) atkLabel->SetText(PlayerAtkText());
  if (defLabel) defLabel->SetText(PlayerDefText());
}
// The player id inside a player's object id: its low 32 bits.
uint32_t ObjectIdToPlayerId(uint64_t objectId);

}  // namespace GUtil
