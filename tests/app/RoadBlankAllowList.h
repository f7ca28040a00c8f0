#pragma once
// The blank boxes a road may show: what the run's check finds empty in a
// settled or touched window (its lines "blank box: WINDOW PATH (label|button)",
// see app/RoadReport.h) that is so by design, each with its reason. Any other
// blank box fails the road test that met it (RoadFixture.h): a text,
// row or template the sample content lacks, or a fault of the client that
// leaves a box empty.
//
// An entry names the window's object and the path of the object below it; a
// "*" in either stands for any run of characters (the numbered rows of a list,
// the slots of a grid). Every entry is met by some road: the roads in a row
// (RoadsInARowTest.cpp) meet those without a test of their own, the test an
// entry names meets it there, and each fails on an entry of a window its
// roads looked at (their lines "blank boxes looked for in: ...") that they
// did not meet: a box since filled, whose entry is left over. An entry blank
// only for a moment by design (`moment`) is allowed but need not be met.

#include <string>
#include <string_view>
#include <vector>

namespace roadblank {

struct Allowed {
  const char* window;
  const char* path;
  const char* reason;
  const char* test = nullptr;  // "Suite.Name": only that test's roads meet it
  // Seen for a moment only, by design: a label the window fills a second or
  // two after it shows, or a row the road's next touch takes away as soon as
  // the answer that drew it comes. Whether a step ends in that moment is the
  // clock's to say, so no road need meet it.
  bool moment = false;
};

inline constexpr const char* kEmptySlot =
    "an item slot with nothing in it (nothing worn there, or no item chosen yet): its touch area shows only the "
    "window's frame, and its grade, level, count, enhancement and limit labels stay empty until an item is placed";
inline constexpr const char* kOtherPlayerWearsNothing =
    "a slot of another player's equipment in which the player wears nothing (the sample's second player, a Magician, "
    "wears a staff and the five accessories: the content has no armour or costume of her class): the information "
    "leaves its icon empty, with only the window's frame under its touch area";
inline constexpr const char* kTouchAnywhere =
    "the attendance board's touch anywhere to go on: a collider over the whole board, which shows the board itself";
inline constexpr const char* kCostOnceChosen =
    "a growth tab's gold cost, and the holy stone its extraction gives: written once a card is chosen, empty "
    "until then beside the tab's guide, which says what to choose";
inline constexpr const char* kEnchantGuideOnceChosen =
    "the enchant tab's guide: it says to choose a card and is emptied, not hidden, once one is chosen, the card's "
    "level, cost and materials showing in its place";
inline constexpr const char* kPortalSubName =
    "a portal's entry has no sub-name: the entry's left page writes an empty text under the portal's name where an "
    "NPC's title stands, and the label has no frame of its own";
inline constexpr const char* kArenaSearch =
    "the arena entrance's opponent while it is searched for: the slot shows \"???\" and \"찾는 중\" with its combat power "
    "and score empty, and fills them two seconds after the entrance shows, when the opponent is taken";
inline constexpr const char* kEntryFaceNoLevel =
    "the face of a member of a stage entry (the player's own and the companions' on the level select, the members' "
    "in the party entry): the entry gives it the member's armour, job and leader mark and no level, so the face's "
    "level line stays empty";
inline constexpr const char* kCompanionTouchArea =
    "the touch area over a companion slot of the level select, which opens the companion picker: the slot under it "
    "shows the companion's face and name, or its add caption while it is free";
inline constexpr const char* kNoGuild =
    "a player in no guild, in a list of players (a ranking, the friends, the duel candidates, the mail recipients): the "
    "guild name beside the player's name stays empty";
inline constexpr const char* kMedalPlace =
    "one of a ranking's first three places: its medal shows the place, and the place's number stays empty";
inline constexpr const char* kPortraitWithoutLevel =
    "a ranking row's portrait, given the costume and the job only: the row shows the level in a label of its own, "
    "and the portrait's level stays empty";
inline constexpr const char* kEmptyInput =
    "a text input's own label, which shows what the player types: empty until then, inside the input's frame";
inline constexpr const char* kEmptiedForm =
    "the mail form's line above the letter, which the form empties when it opens and nothing fills";

inline constexpr Allowed kBlankBoxes[] = {
    {"GUIAttendance_GeneralWindow", "ContentRoot/Attendance_General/TouchArea", kTouchAnywhere},
    {"GUICardDeck_AwakenWindow", "ContentRoot/Card_Awaken/Gold", kCostOnceChosen},
    {"GUICardDeck_CardEnchantWindow", "ContentRoot/Card_Enchant/Gold", kCostOnceChosen},
    {"GUICardDeck_CardEnchantWindow", "ContentRoot/Card_Enchant/Guide", kEnchantGuideOnceChosen},
    {"GUICardDeck_ExtractHolyStoneWindow", "ContentRoot/Card_ExtractHoly/Gold", kCostOnceChosen},
    {"GUICardDeck_ExtractHolyStoneWindow", "ContentRoot/Card_ExtractHoly/StoneName", kCostOnceChosen},
    {"GUICardDeck_MultiplyWindow", "ContentRoot/Card_Synthesis/Gold", kCostOnceChosen},
    {"GUIRankingWindow", "ContentRoot/Rank_Menu/Pages/Page_*/LeftFrame/ScrollView/Wrap/RowGrid/Rank_ListSlot/Guild", kNoGuild},
    {"GUIRankingWindow", "ContentRoot/Rank_Menu/Pages/Page_*/LeftFrame/ScrollView/Wrap/RowGrid/Rank_ListSlot/Portrait/Face_Player_SmallSquare/Level", kPortraitWithoutLevel},
    {"GUIRankingWindow", "ContentRoot/Rank_Menu/Pages/Page_*/LeftFrame/ScrollView/Wrap/RowGrid/Rank_ListSlot/Ranking", kMedalPlace},
    {"GUIEntryCommonPopUpWindow", "ContentRoot/Entry_SubGroup/Member*/Active/Portrait/Face_Player_SmallSquare/Level", kEntryFaceNoLevel},
    {"GUIEntryCommonWindow", "ContentRoot/Entry_Information/Left/Companions/Companion*/Active/Portrait/Face_Player_SmallSquare/Level", kEntryFaceNoLevel},
    {"GUIEntryCommonWindow", "ContentRoot/Entry_Information/Left/MyFace/Face_Player_SmallSquare/Level", kEntryFaceNoLevel},
    {"GUIEntryCommonWindow", "ContentRoot/Entry_Information/Left/Pick*", kCompanionTouchArea},
    {"GUIRaidEntryWindow", "ContentRoot/Mode_Raid_Entry/Left/Companions/Companion*/Active/Portrait/Face_Player_SmallSquare/Level", kEntryFaceNoLevel},
    {"GUIRaidEntryWindow", "ContentRoot/Mode_Raid_Entry/Left/MyFace/Face_Player_SmallSquare/Level", kEntryFaceNoLevel},
    {"GUIRaidEntryWindow", "ContentRoot/Mode_Raid_Entry/Left/Pick*", kCompanionTouchArea},
    {"GUIWindowArena", "ContentRoot/Mode_Arena/EquipInfo/Slot_*/Char_ItemMediumSlot", kEmptySlot},
    {"GUIWindowArena", "ContentRoot/Mode_Arena/EquipInfo/Slot_*/Char_ItemMediumSlot/ShowGroup/*", kEmptySlot},
    {"GUIWindowCarving", "ContentRoot/Forge_Carving/Info/ItemIconGrid/Char_ItemBigSlot", kEmptySlot},
    {"GUIWindowChatWindow", "ContentRoot/Chat_Window/Chat/Input/Label", kEmptyInput},
    {"GUIWindowMailSenderList", "ContentRoot/Mail_SenderPopup/SenderList/SenderList/Wrap/RowGrid/Mail_SenderSlot/GuildName", kNoGuild},
    {"GUIWindowMailWindow", "ContentRoot/Mail_Main/SendMail/LeftMenu/Recipient/Label", kEmptyInput},
    {"GUIWindowMailWindow", "ContentRoot/Mail_Main/SendMail/MainLabel", kEmptiedForm},
    {"GUIWindowMailWindow", "ContentRoot/Mail_Main/SendMail/Message/Label", kEmptyInput},
    {"GUIWindowMsn", "ContentRoot/Social_Friend_Main/Msn/FriendMenu/List/ScrollView/Wrap/RowGrid/Social_Friend_MemberSlot/GuildName", kNoGuild},
    // The suggested friend of a new world's day, whose request's answer the
    // road's next touch follows at once.
    {"GUIWindowMsn", "ContentRoot/Social_Friend_Main/Msn/FriendAddMenu/List/ScrollView/Wrap/RowGrid/Social_Friend_MemberSlot/GuildName", kNoGuild, nullptr, true},
    {"GUIWindowPromotion", "ContentRoot/Forge_Promotion/Info/ItemIconGrid/Char_ItemBigSlot", kEmptySlot},
    {"GUIWindowPvpMode", "ContentRoot/Mode_Pvp/PvpMode/EnemyEquip/Slot_*/Char_ItemMediumSlot", kEmptySlot},
    {"GUIWindowPvpMode", "ContentRoot/Mode_Pvp/PvpMode/EnemyEquip/Slot_*/Char_ItemMediumSlot/ShowGroup/*", kEmptySlot},
    {"GUIWindowPvpMode", "ContentRoot/Mode_Pvp/PvpMode/MyEquip/Slot_*/Char_ItemMediumSlot", kEmptySlot},
    {"GUIWindowPvpMode", "ContentRoot/Mode_Pvp/PvpMode/MyEquip/Slot_*/Char_ItemMediumSlot/ShowGroup/*", kEmptySlot},
    {"GUIWindowReinforce", "ContentRoot/Forge_Reinforce/Info/ItemIconGrid/Char_ItemBigSlot", kEmptySlot},
    {"GUIWindowSocialDuel", "ContentRoot/Social_Duel/SocialDuel/Input/Text", kEmptyInput},
    {"GUIWindowSocialDuel", "ContentRoot/Social_Duel/SocialDuel/ListPos/List/Wrap/RowGrid/Social_Duel_UserSlot/GuildName", kNoGuild},
    {"GUIWndEquipment", "ContentRoot/Char_Equipment/EquipSlots/Slot_*/Char_ItemMediumSlot", kEmptySlot},
    {"GUIWndEquipment", "ContentRoot/Char_Equipment/EquipSlots/Slot_*/Char_ItemMediumSlot/ShowGroup/*", kEmptySlot},
    // Mira wears her staff (slot 1) and the five accessories (8 to 12).
    {"GUIWndOtherUserInfo", "ContentRoot/Char_OtherUserInfo/OtherUserInfo/Slot_2/Char_ItemMediumSlot", kOtherPlayerWearsNothing},
    {"GUIWndOtherUserInfo", "ContentRoot/Char_OtherUserInfo/OtherUserInfo/Slot_3/Char_ItemMediumSlot", kOtherPlayerWearsNothing},
    {"GUIWndOtherUserInfo", "ContentRoot/Char_OtherUserInfo/OtherUserInfo/Slot_4/Char_ItemMediumSlot", kOtherPlayerWearsNothing},
    {"GUIWndOtherUserInfo", "ContentRoot/Char_OtherUserInfo/OtherUserInfo/Slot_5/Char_ItemMediumSlot", kOtherPlayerWearsNothing},
    {"GUIWndOtherUserInfo", "ContentRoot/Char_OtherUserInfo/OtherUserInfo/Slot_6/Char_ItemMediumSlot", kOtherPlayerWearsNothing},
    {"GUIWndOtherUserInfo", "ContentRoot/Char_OtherUserInfo/OtherUserInfo/Slot_7/Char_ItemMediumSlot", kOtherPlayerWearsNothing},
    {"GUIWndOtherUserInfo", "ContentRoot/Char_OtherUserInfo/OtherUserInfo/Slot_13/Char_ItemMediumSlot", kOtherPlayerWearsNothing},
    {"GUIWndOtherUserInfo", "ContentRoot/Char_OtherUserInfo/OtherUserInfo/Slot_14/Char_ItemMediumSlot", kOtherPlayerWearsNothing},
    {"GUIWndOtherUserInfo", "ContentRoot/Char_OtherUserInfo/OtherUserInfo/Slot_15/Char_ItemMediumSlot", kOtherPlayerWearsNothing},
    {"GUIEntryCommonWindow", "ContentRoot/Entry_Information/Left/NameSub", kPortalSubName},
    {"GUIWIndowArenaEntrance", "ContentRoot/Mode_Arena_Entrance/OtherSlot/OtherPower", kArenaSearch, nullptr, true},
    {"GUIWIndowArenaEntrance", "ContentRoot/Mode_Arena_Entrance/OtherSlot/OtherScore", kArenaSearch, nullptr, true},
};

// Whether `text` matches `pattern`, where "*" stands for any run of characters.
inline bool Matches(std::string_view pattern, std::string_view text) {
  size_t p = 0, t = 0, star = std::string_view::npos, resume = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = t;
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      t = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// A line "blank box: WINDOW PATH (KIND)" split into the window and the path;
// false for any other line.
inline bool Parse(std::string_view line, std::string_view& window, std::string_view& path) {
  constexpr std::string_view kStart = "blank box: ";
  if (line.substr(0, kStart.size()) != kStart) return false;
  line.remove_prefix(kStart.size());
  const size_t space = line.find(' ');
  const size_t kind = line.rfind(" (");
  if (space == std::string_view::npos || kind == std::string_view::npos || kind <= space) return false;
  window = line.substr(0, space);
  path = line.substr(space + 1, kind - space - 1);
  return true;
}

// The entries that allow the blank box of the line (none: it is not allowed).
inline std::vector<const Allowed*> FindAll(std::string_view line) {
  std::vector<const Allowed*> out;
  std::string_view window, path;
  if (!Parse(line, window, path)) return out;
  for (const Allowed& a : kBlankBoxes)
    if (Matches(a.window, window) && Matches(a.path, path)) out.push_back(&a);
  return out;
}

}  // namespace roadblank
