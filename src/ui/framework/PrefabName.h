#pragma once
// The interface templates by name: the name of a value is the name of its
// template under "UI/" (GPathUtil::BuildUIPath). Only the values the client
// names are listed; the numbers are those of the content.

#include "core/EnumNames.h"

#define G_PREFAB_NAME_VALUES(X)          \
  X(Login, 0)                            \
  X(Char_Menu, 13)                       \
  X(Char_Equipment, 14)                  \
  X(Char_EquipmentStatDetail, 15)        \
  X(Char_UserInfoOption, 16)             \
  X(Char_StoreHouse, 21)                 \
  X(Loading_Scenario, 55)                \
  X(Loading_Card, 56)                    \
  X(Loading_CardEx, 57)                  \
  X(Loading_CardAwaken, 58)              \
  X(Loading_Arena, 59)                   \
  X(Loading_PvPMode, 60)                 \
  X(Loading_Tip, 61)                     \
  X(Chat_SmallWindow, 69)                \
  X(MapNpcIconSample, 93)                \
  X(MapPortalIconSample, 95)             \
  X(MapNPCList, 97)                      \
  X(MapWorld, 98)                        \
  X(MapFlag, 99)                         \
  X(LocalMap, 101)                       \
  X(Minimap, 102)                        \
  X(WorldMapCloseup, 103)                \
  X(Forge_Carving, 144)                  \
  X(Forge_CarvingUpgradePopup, 145)      \
  X(Forge_Extract, 146)                  \
  X(Forge_ExtractBonus, 147)             \
  X(Popup_ItemDetail, 150)               \
  X(Popup_ItemSimple, 151)               \
  X(Popup_RandomBox, 160)                \
  X(Com_NewItemComparePopup, 161)        \
  X(Com_NewCardpackComparePopup, 162)    \
  X(Com_PopupItemDivide, 163)            \
  X(Popup_SimpleMessage, 209)            \
  X(Mode_DailyDungeon, 226)              \
  X(Membership_Main, 227)                \
  X(Membership_Popup_GradeUp, 228)       \
  X(Char_MilitaryRank, 229)              \
  X(Char_MilitaryRank_GrowRank, 230)     \
  X(Char_MilitaryRank_Explain, 231)      \
  X(None, 233)

G_ENUM(PrefabName, int, G_PREFAB_NAME_VALUES)
