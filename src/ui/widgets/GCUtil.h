#pragma once
// Content utilities shared by the feature windows: the top bar, the
// content-not-available notice, the jumps to the shop and to a window by its
// id, duration texts, flag tests, the VP cost after the player's reduction,
// proportional sizes, icons and labels from enumeration tables, item texts.
// Missing rows, widgets or windows never stop the caller: a warning, then the
// neutral result (nothing set, false, "", or the largest int for the VP cost).
// Main thread only.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/DateTime.h"
#include "masterdata/types/Type_Price.h"
#include "masterdata/types/Type_ShopTab.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/protocol/records/CombatMessages.h"
#include "cards/collection/ItemSlotFlag.h"
#include "ui/widgets/UISlotFlag.h"

namespace engine {
class Sprite;
class TextureWidget;
}  // namespace engine
class CommonItemState;
class GHolystoneScriptTag;
class GUIKavraFont;
class GUIWindowBase;

// How much of a duration a text shows: from its largest unit down to seconds
// (Common, ToSec), to minutes, to hours, or the days alone.
enum class UITimeType : int32_t { Common = 0, ToSec = 1, ToMin = 2, ToHour = 3, ToDay = 4 };

class GCUtil {
 public:
  // -- the top bar window
  // Adds the window as a sub-window of the top bar (which shows its name as
  // the category); "TopBar only OpenMode" without a top bar.
  static void TopBarCtrl(GUIWindowBase* subWindow);
  static bool ChangeTopBarGoodsValue(Type_Price type, int64_t value);
  // Gives the top bar's option window the input focus when it is loaded.
  static void TopBarOptionSelect();

  // -- notices and common titles
  // Shows the "content is being prepared" notice and refuses (always false).
  static bool InvalidContentMessage();
  static std::string GetGStr_Warning();
  static std::string GetGStr_Confirm();

  // -- navigation
  static void MoveShop(Type_ShopTab type);
  // Runs the shortcut command of the window id (the row's Name_Ref).
  static void UIShortCutCommand(int32_t shortCut);

  // -- duration texts
  // Days, hours, minutes and seconds of `second` as "1:01:01" (plain) or with
  // the unit words (local), led by the interface string `uistr` when not None.
  static std::string GetTimeBySec(int64_t second, UITimeType type, Type_UIGameString uistr = Type_UIGameString{},
                                  bool hasSpace = false, bool localLang = true);
  // The same for the time left until `expireTime` on the game clock; "" when past.
  static std::string GetTimeByExpire(const engine::DateTime& expireTime, UITimeType type = UITimeType::Common,
                                     Type_UIGameString uistr = Type_UIGameString{}, bool hasSpace = false,
                                     bool localLang = true);

  // -- flag tests: every bit of `flag` is set in `value`
  static bool HasFlags(UISlotFlag value, UISlotFlag flag);
  static bool HasFlags(const CommonItemState& value, ItemSlotFlag flag);
  static bool HasFlags(ItemSlotFlag value, ItemSlotFlag flag);
  static bool HasFlags(HitFlags value, HitFlags flag);

  // -- numbers
  // The VP cost after the local player's reduction (GUtil::GetFinalVPCount).
  static int32_t GetFinalVPCount(int32_t origCount);
  // The share of `fullSize` that `amount` is of `max`, truncated and at most
  // `fullSize`; 0 for a zero amount, `fullSize` for a positive amount of a zero
  // maximum (0 for a negative one).
  static int CalProportion(int amount, int max, int fullSize);
  static int CalProportion(float amount, float max, int fullSize);
  // The currency a currency item id stands for; None for other ids.
  static Type_Price GetItemPrice(int32_t itemId);

  // -- icons from enumeration tables (the sprite stays as it was without a row)
  static void SetJobIcon(engine::Sprite* spr, int32_t jobType);
  static void SetGoodsIcon(engine::Sprite* spr, int32_t goodstype);
  static void SetFactionIcon(engine::Sprite* spr, int32_t factionType);
  static void SetSchoolIcon(engine::Sprite* sprite, int32_t type);
  static void SetDifficultyIcon(engine::Sprite* spr, int32_t difficalty);

  // -- labels
  static void SetFieldDifficulty(GUIKavraFont* gStr, int32_t difficulty);
  static void SetEntryMemberState(GUIKavraFont* gStr, int32_t state);
  static void SetEntryMemberType(GUIKavraFont* gStr, int32_t type);
  static void SetMonsterTypeLabel(GUIKavraFont* font, int32_t type);
  static void SetItemRareLabel(GUIKavraFont* font, int32_t rare);
  static void SetCardRareLabel(GUIKavraFont* font, int32_t rare);
  static void SetLvLabel(GUIKavraFont* font, int32_t lv);
  static void SetCountXLabel(GUIKavraFont* font, int64_t count);

  // -- item texts
  // "{name} {count}골드" for gold, "{name} {count}개" otherwise; "" without a row.
  static std::string GetConvertItemStringByItemId(int32_t itemTableId, int64_t itemCount);
  // The item's name, or the id's digits without a row.
  static std::string GetItemNameByItemId(int32_t itemId);

  // -- checks
  // Warns when the widget is missing or already holds a texture; changes nothing.
  static void InitCheck(engine::TextureWidget* tex, const std::string& className);

  // The shared holy-stone description tag (kept for the whole run).
  static GHolystoneScriptTag* GetHolyTag();

  static constexpr int32_t kNoVPCount = std::numeric_limits<int32_t>::max();
};
