/*
 * Turns ids, amounts and durations into sprite names, label texts and window actions for the
 * feature windows. Apart from one shared tag object it keeps no state: managers and table rows are
 * looked up again at each call. The icon and label setters find their row or text first and then
 * go through SetSprite or SetLabel, which skip a null widget. A text for an expiry time is reduced
 * to the seconds left and built by the same code as a plain duration.
 */
#include "ui/framework/GUIMgr.h"
#include "ui/hud/topbar/GUITopBarOptionWindow.h"
#include "ui/hud/topbar/GUITopBarWindow.h"
#include "ui/widgets/GCUtil.h"

#include <algorithm>
#include <cmath>

#include "core/GFormat.h"
#include "core/GLog.h"
#include "core/GSeams.h"
#include "core/GTimeScheduler.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/enumtables/DBC_Type_CardFaction.h"
#include "masterdata/enumtables/DBC_Type_CardRare.h"
#include "masterdata/enumtables/DBC_Type_EntryMember.h"
#include "masterdata/enumtables/DBC_Type_EntryMemberStatus.h"
#include "masterdata/enumtables/DBC_Type_ItemRare.h"
#include "masterdata/enumtables/DBC_Type_Job.h"
#include "masterdata/enumtables/DBC_Type_Monster.h"
#include "masterdata/enumtables/DBC_Type_Price.h"
#include "masterdata/enumtables/DBC_Type_School.h"
#include "masterdata/enumtables/DBC_Type_UIWindow.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "net/protocol/GPlayerData.h"
#include "masterdata/tables/Item_ConstId.h"
#include "player/items/GHolystoneScriptTag.h"
#include "player/GUtil_Content.h"
#include "player/social/GShopMgr.h"
#include "core/GCommandHandlers.h"
#include "cards/collection/CommonItemState.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

namespace {

// Gives an empty text while the localisation manager does not exist, so callers can use the result
// without a test.
std::string UIText(Type_UIGameString id) {
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  return texts ? texts->FindByUIString(id) : std::string();
}

template <class Row>
const Row* TypeRow(int32_t key) {
  return Row::GetById(key);
}

void SetSprite(engine::Sprite* spr, const std::string& name) {
  if (spr) spr->SetSpriteName(name);
}

void SetLabel(GUIKavraFont* font, const std::string& text) {
  if (font) font->SetText(text);
}

}  // namespace

// -- the top bar window

namespace {
// Null both when there is no window manager and when it has no top bar; the callers treat the two
// cases alike.
GUITopBarWindow* LoadedTopBar() { return GUIMgr::IsSafe() ? GUIMgr::Get()->GetUI<GUITopBarWindow>() : nullptr; }
}  // namespace

void GCUtil::TopBarCtrl(GUIWindowBase* subWindow) {
  GUITopBarWindow* bar = LoadedTopBar();
  if (!bar) {
    GLog::LogWarning("TopBar only OpenMode");
    return;
  }
  bar->AddSubWindow(subWindow);
}

bool GCUtil::ChangeTopBarGoodsValue(Type_Price type, int64_t value) {
  GUITopBarWindow* bar = LoadedTopBar();
  if (!bar) {
    GLog::LogWarning("TopBar only OpenMode");
    return false;
  }
  // The value goes to the bar's display call only; true tells the caller that a bar was there to
  // take it.
  bar->ClientGoodsUpdate(type, value);
  return true;
}

void GCUtil::TopBarOptionSelect() {
  if (!GUIMgr::IsSafe()) return;
  if (GUITopBarOptionWindow* option = GUIMgr::Get()->GetUI<GUITopBarOptionWindow>())
    engine::InterfaceCamera::SetSelectedObject(option->gameObject());
}

// -- notices and common titles

bool GCUtil::InvalidContentMessage() {
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::Only_OK, Type_UIGameString::Title_Notice, Type_UIGameString::System_Main_ContentsReady);
  // The constant false lets a caller refuse and notify in one return statement, whether or not the
  // box could be shown.
  return false;
}

std::string GCUtil::GetGStr_Warning() { return UIText(Type_UIGameString::Warning); }

std::string GCUtil::GetGStr_Confirm() { return UIText(Type_UIGameString::Title_Notice); }

// -- navigation

void GCUtil::MoveShop(Type_ShopTab type) {
  if (GShopMgr* shop = GShopMgr::Get()) shop->ShowShop(type);
}

void GCUtil::UIShortCutCommand(int32_t shortCut) {
  const DBC_Type_UIWindow* row = DBC_Type_UIWindow::GetById(shortCut);
  if (!row) {
    GLog::LogWarning("DBC_Type_UIWindow does not contain Id :{0}", shortCut);
    return;
  }
  // The table row translates the window id into a command name, so a shortcut needs both a row and
  // a handler for its Name_Ref. An unknown id has already returned above with a warning.
  GCommandHandlers::Invoke(row->Name_Ref);
}

// -- duration texts

std::string GCUtil::GetTimeBySec(int64_t second, UITimeType type, Type_UIGameString uistr, bool hasSpace,
                                 bool localLang) {
  std::string text;
  // The enum's zero value means no leading text. The space belongs to that text and is left out
  // with it.
  if (uistr != Type_UIGameString{}) {
    if (GLocalizeMgr* texts = GLocalizeMgr::Get()) text += texts->FormatByUIString(uistr);
    if (hasSpace) text += ' ';
  }
  // A negative duration keeps the leading text and shows no time. Zero goes on and gives a seconds
  // part of 0.
  if (second < 0) return text;

  // Each remainder feeds the next smaller unit. For 90061 seconds: 1 day leaves 3661, 1 hour
  // leaves 61, 1 minute leaves 1 second.
  const int64_t days = second / 86400, r1 = second % 86400;
  const int64_t hours = r1 / 3600, r2 = r1 % 3600;
  const int64_t minutes = r2 / 60, seconds = r2 - minutes * 60;
  // The unit parts in order days, hours, minutes, seconds; a part is made when
  // its unit has a count, the seconds always. The lead (first made) part has
  // no leading zero.
  enum { Day, Hour, Min, Sec };
  // The tests use the same remainders as the counts, so a unit is made exactly when its count is
  // at least 1. The constant true for seconds guarantees that a lead is found below.
  const bool made[4] = {second >= 86400, r1 >= 3600, r2 >= 60, true};
  const int64_t counts[4] = {days, hours, minutes, seconds};
  const Type_UIGameString words[4] = {Type_UIGameString::Date_Day, Type_UIGameString::Date_Hour,
                                      Type_UIGameString::Date_Min, Type_UIGameString::Date_Second};
  int lead = Sec;
  // Picks the largest unit made: Hour for 3661 seconds, Sec for 59.
  for (int u = Day; u <= Sec; ++u)
    if (made[u]) {
      lead = u;
      break;
    }
  // Only the lead part is unpadded. With localLang, 3661 seconds gives 1, 01 and 01, each followed
  // directly by its unit word.
  auto part = [&](int u) {
    const bool first = u == lead;
    if (localLang) return GFormat::Format(first ? "{0}{1}" : "{0:D2}{1}", counts[u], UIText(words[u]));
    if (u == Sec) return GFormat::Format(first ? "{0}" : "{0:D2}", counts[u]);
    return GFormat::Format(first ? "{0}:" : "{0:D2}:", counts[u]);
  };

  // Staying at -1 makes the loop below run zero times, which happens when the whole duration is
  // smaller than the smallest unit asked for: 45 seconds with ToMin has lead Sec, beyond Min, and
  // only the leading text is returned. For 90061 seconds with ToHour, lead is Day and last is
  // Hour, so days and hours are shown.
  int last = -1;  // the smallest unit shown
  switch (type) {
    case UITimeType::Common:
    case UITimeType::ToSec: last = Sec; break;
    case UITimeType::ToMin: last = lead <= Min ? Min : -1; break;
    case UITimeType::ToHour: last = lead <= Hour ? Hour : -1; break;
    case UITimeType::ToDay: last = lead == Day ? Day : -1; break;
  }
  for (int u = lead; u <= last; ++u)
    if (made[u]) text += part(u);
  return text;
}

std::string GCUtil::GetTimeByExpire(const engine::DateTime& expireTime, UITimeType type, Type_UIGameString uistr,
                                    bool hasSpace, bool localLang) {
  GTimeScheduler* clock = GTimeScheduler::Get();
  // Without a clock the current time falls back to a default DateTime, so the result then measures
  // from that value.
  const engine::DateTime now = clock ? clock->Now() : engine::DateTime();
  const int64_t left = expireTime.Ticks() - now.Ticks();
  // A past time returns before the leading text is added, unlike a negative duration given to
  // GetTimeBySec directly.
  if (left < 0) return std::string();
  // Whole seconds only: with 1.5 seconds left the text shows 1, and in the last fraction of a
  // second it shows 0.
  return GetTimeBySec(left / engine::TimeSpan::TicksPerSecond, type, uistr, hasSpace, localLang);
}

// -- flag tests

bool GCUtil::HasFlags(UISlotFlag value, UISlotFlag flag) { return (value & flag) == flag; }

bool GCUtil::HasFlags(const CommonItemState& value, ItemSlotFlag flag) { return HasFlags(value.CurState(), flag); }

// Comparing with flag, not with zero, demands all of its bits: value 1 with flag 3 gives false. A
// flag of zero is contained in every value and gives true.
bool GCUtil::HasFlags(ItemSlotFlag value, ItemSlotFlag flag) { return (value & flag) == flag; }

bool GCUtil::HasFlags(HitFlags value, HitFlags flag) { return (value & flag) == flag; }

// -- numbers

int32_t GCUtil::GetFinalVPCount(int32_t origCount) { return GUtil::GetFinalVPCount(origCount); }

int GCUtil::CalProportion(int amount, int max, int fullSize) {
  // The ints become floats, so amounts above 2^24 may be rounded before the division.
  return CalProportion(static_cast<float>(amount), static_cast<float>(max), fullSize);
}

int GCUtil::CalProportion(float amount, float max, int fullSize) {
  // NaN is caught here because converting it to int at the end would be undefined.
  if (amount == 0 || std::isnan(amount) || std::isnan(max)) return 0;
  // Handled before the division below, which would otherwise divide by zero.
  if (max == 0) return amount > 0 ? fullSize : 0;
  // The cap applies at the top only: 30 of 120 on a size of 200 gives 50, and 150 of 100 gives the
  // full 200. A negative share passes through.
  const float share = std::min(static_cast<float>(fullSize), static_cast<float>(fullSize) * (amount / max));
  // Kept in the integers' range (a negative share of a huge amount).
  return static_cast<int>(std::max(share, static_cast<float>(std::numeric_limits<int>::min())));
}

Type_Price GCUtil::GetItemPrice(int32_t itemId) {
  switch (itemId) {
    case Item_ConstId::Gold: return Type_Price::Gold;
    case Item_ConstId::Crystal: return Type_Price::Crystal;
    case Item_ConstId::Dena: return Type_Price::Dena;
    case Item_ConstId::Medal: return Type_Price::FriendshipMedal;
    case Item_ConstId::Mileage: return Type_Price::Mileage;
    case Item_ConstId::DarkStone: return Type_Price::DarkStone;
    case Item_ConstId::Oriharcon: return Type_Price::Oriharcon;
    case Item_ConstId::RelicBoxPiece: return Type_Price::RelicBoxPiece;
    default: return Type_Price::None;
  }
}

// -- icons

void GCUtil::SetJobIcon(engine::Sprite* spr, int32_t jobType) {
  // Only a missing row is logged; a null sprite with a valid row is skipped silently. The goods,
  // faction and school setters work the same way.
  if (const auto* row = TypeRow<DBC_Type_Job>(jobType))
    SetSprite(spr, row->CardJob);
  else
    GLog::LogWarning("This jobType is not correct. ID : {0}", jobType);
}

void GCUtil::SetGoodsIcon(engine::Sprite* spr, int32_t goodstype) {
  if (const auto* row = TypeRow<DBC_Type_Price>(goodstype))
    SetSprite(spr, row->Icon);
  else
    GLog::LogWarning("DBC null");
}

void GCUtil::SetFactionIcon(engine::Sprite* spr, int32_t factionType) {
  if (const auto* row = TypeRow<DBC_Type_CardFaction>(factionType))
    SetSprite(spr, row->FactionIcon);
  else
    GLog::LogWarning("This factionType is not correct. ID : {0}", factionType);
}

void GCUtil::SetSchoolIcon(engine::Sprite* sprite, int32_t type) {
  if (const auto* row = TypeRow<DBC_Type_School>(type))
    SetSprite(sprite, row->Icon);
  else
    GLog::LogWarning("This DBC is null. Type :{0}", type);
}

void GCUtil::SetDifficultyIcon(engine::Sprite* spr, int32_t difficalty) {
  switch (difficalty) {
    case 1: SetSprite(spr, "icon_NormalMode"); break;
    case 2: SetSprite(spr, "icon_HardMode"); break;
    case 3: SetSprite(spr, "icon_HellMode"); break;
    // The names are fixed here, not read from a table. An unknown value clears the sprite name, so
    // a reused widget does not keep the icon of an earlier difficulty.
    default:
      SetSprite(spr, "");
      GLog::LogWarning("difficalty is Not correct : {0}", difficalty);
      break;
  }
}

// -- labels

void GCUtil::SetFieldDifficulty(GUIKavraFont* gStr, int32_t difficulty) {
  switch (difficulty) {
    case 1: SetLabel(gStr, UIText(Type_UIGameString::EntryStage_Entry_Normal)); break;
    case 2: SetLabel(gStr, UIText(Type_UIGameString::EntryStage_Entry_Hard)); break;
    case 3: SetLabel(gStr, UIText(Type_UIGameString::EntryStage_Entry_Hell)); break;
    // An unknown difficulty blanks the label without a warning.
    default: SetLabel(gStr, ""); break;
  }
}

void GCUtil::SetEntryMemberState(GUIKavraFont* gStr, int32_t state) {
  const auto* row = TypeRow<DBC_Type_EntryMemberStatus>(state);
  // A missing row puts a visible error text, "status error", on the label instead of leaving it
  // blank. SetEntryMemberType does likewise with "type error".
  SetLabel(gStr, row ? row->Name() : std::string("상태오류"));
}

void GCUtil::SetEntryMemberType(GUIKavraFont* gStr, int32_t type) {
  const auto* row = TypeRow<DBC_Type_EntryMember>(type);
  SetLabel(gStr, row ? row->Name() : std::string("타입오류"));
}

void GCUtil::SetMonsterTypeLabel(GUIKavraFont* font, int32_t type) {
  SetLabel(font, DBC_Type_Monster::ToColorString(type));
}

void GCUtil::SetItemRareLabel(GUIKavraFont* font, int32_t rare) {
  SetLabel(font, DBC_Type_ItemRare::ToColorString(rare));
}

void GCUtil::SetCardRareLabel(GUIKavraFont* font, int32_t rare) {
  SetLabel(font, DBC_Type_CardRare::ToColorString(rare));
}

void GCUtil::SetLvLabel(GUIKavraFont* font, int32_t lv) { SetLabel(font, GFormat::Format("LV {0}", lv)); }

void GCUtil::SetCountXLabel(GUIKavraFont* font, int64_t count) { SetLabel(font, GFormat::Format("X {0}", count)); }

// -- item texts

std::string GCUtil::GetConvertItemStringByItemId(int32_t itemTableId, int64_t itemCount) {
  const DBC_Item* row = DBC_Item::GetById(itemTableId);
  if (!row) return std::string();
  // Gold is counted with its own word, other items with the general counter for pieces. A count of
  // 500 ends in "500골드" for gold and "500개" otherwise.
  return GFormat::Format(itemTableId == Item_ConstId::Gold ? "{0} {1}골드" : "{0} {1}개", row->ItemName(), itemCount);
}

std::string GCUtil::GetItemNameByItemId(int32_t itemId) {
  const DBC_Item* row = DBC_Item::GetById(itemId);
  // The digits keep an item without a row identifiable on screen.
  return row ? row->ItemName() : std::to_string(itemId);
}

// -- checks

void GCUtil::InitCheck(engine::TextureWidget* tex, const std::string& className) {
  if (!tex) {
    GLog::LogWarning("UITexture is Null Why?. className : {0}", className);
    return;
  }
  // Reached only with a widget, since the warning text reads its object's name. A texture found
  // here is reported and left in place.
  if (tex->mainTexture())
    GLog::LogWarning("UITexture's texture is not null. {0}, className : {1}", tex->gameObject()->GetName(), className);
}

GHolystoneScriptTag* GCUtil::GetHolyTag() {
  // Built on the first call and shared by all callers, who must not delete it; a change made
  // through the pointer is seen by everyone.
  static GHolystoneScriptTag tag;
  return &tag;
}
