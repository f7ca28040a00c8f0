/*
 * Fills the rows of an item popup by pushing texts and on/off states into label and object
 * references. The small helpers at the top skip a reference that yields nothing, so a template
 * lacking a part still gets its other parts filled. Setters that answer a widget give null when
 * its label is missing. Rows can be used again, so the set rows switch both states explicitly and
 * the expiry row resets its timer on each fill.
 */
#include "ui/items/PopupOptionRows.h"

#include <cstdio>

#include "core/GLog.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Table.h"
#include "masterdata/enumtables/DBC_Type_ItemRare.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

engine::Widget* WidgetOf(const engine::Ref<GUIKavraFont>& font) {
  GUIKavraFont* f = font.Get();
  return f ? f->m_Label.Get() : nullptr;
}

void SetText(const engine::Ref<GUIKavraFont>& font, const std::string& text) {
  if (GUIKavraFont* f = font.Get()) f->SetText(text);
}

void SetShown(const engine::Ref<GUIKavraFont>& font, bool shown) {
  if (GUIKavraFont* f = font.Get()) f->gameObject()->SetActive(shown);
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}

std::string UIText(Type_UIGameString id) {
  GLocalizeMgr* loc = GLocalizeMgr::Get();
  return loc ? loc->FindByUIString(id) : std::string();
}

}  // namespace

engine::Widget* PopupBaseInfo::SetValue(const std::string& title, float value) {
  SetText(OptionTitle, title);
  char buf[32];
  // At most 7 significant digits also means that large values turn to exponent form: 12345678
  // gives "1.234568e+07". The longest result fits well within 32 characters.
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  SetText(OptionValue, buf);
  return GetWidget();
}

engine::Widget* PopupBaseInfo::GetWidget() const { return WidgetOf(OptionTitle); }

engine::Widget* PopupItemSroty::SetValue(const std::string& story) {
  SetText(Story, story);
  GUIKavraFont* f = Story.Get();
  engine::Label* label = f ? f->m_Label.Get() : nullptr;
  if (!label) return nullptr;
  // The rectangle follows the text now, not at the next redraw.
  label->UpdatePrintSettings();
  // Adding 0.5 before the cast rounds to the nearest pixel instead of cutting off: a printed
  // height of 41.6 gives 42, and 41.3 gives 41.
  label->SetHeight(static_cast<int>(label->printedSize().y + 0.5f));
  return label;
}

engine::Widget* PopupSetOption::SetEffectValue(const std::string& title, const std::string& value) {
  // Both pairs are switched on every call, because a reused row may still show the pair of its
  // previous fill. SetNoneEffect mirrors this.
  SetShown(EffectTitle, true);
  SetShown(EffectValue, true);
  SetShown(NoneEffectTitle, false);
  SetShown(NoneEffectValue, false);
  SetText(EffectTitle, title);
  SetText(EffectValue, value);
  return WidgetOf(EffectTitle);
}

engine::Widget* PopupSetOption::SetNoneEffect(const std::string& title, const std::string& value) {
  SetShown(EffectTitle, false);
  SetShown(EffectValue, false);
  SetShown(NoneEffectTitle, true);
  SetShown(NoneEffectValue, true);
  SetText(NoneEffectTitle, title);
  SetText(NoneEffectValue, value);
  return WidgetOf(NoneEffectTitle);
}

void PopupSetSprite::ResetItemActive() {
  // The list holds addresses so that the references themselves are not copied. SetBackGround is
  // left out and keeps its state.
  for (const auto* piece : {&SetHelmet, &SetArmor, &SetShoulder, &SetBelt, &SetGauntlet, &SetBoots})
    SetShown(*piece, false);
}

void PopupSetSprite::SetItemActive(Type_EquipSlot slot) {
  switch (slot) {
    case Type_EquipSlot::Helmet: SetShown(SetHelmet, true); break;
    case Type_EquipSlot::Shoulder: SetShown(SetShoulder, true); break;
    case Type_EquipSlot::Armor: SetShown(SetArmor, true); break;
    case Type_EquipSlot::Belt: SetShown(SetBelt, true); break;
    case Type_EquipSlot::Gauntlet: SetShown(SetGauntlet, true); break;
    case Type_EquipSlot::Boots: SetShown(SetBoots, true); break;
    default: break;
  }
}

// Only ever lights pieces, never darkens them, so ResetItemActive has to run first or pieces of an
// earlier item stay lit. Gives 0 without an item or an item manager.
int PopupSetSprite::CalculateItemActive(const DBC_Item* item) {
  GItemMgr* items = GItemMgr::Get();
  if (!item || !items) return 0;
  int count = 0;
  for (const auto& [slot, worn] : items->GetEquip()) {
    const DBC_Item* row = worn ? worn->ItemTable : nullptr;
    // Set and grade must both match, and an empty slot is passed over. With four pieces of the set
    // worn, three of them in the item's grade, the result is 3.
    if (!row || row->SetID != item->SetID || row->Rare != item->Rare) continue;
    ++count;
    // The count rises for any matching slot, while SetItemActive lights only the six slots it
    // knows.
    SetItemActive(slot);
  }
  return count;
}

void PopupSetSprite::SetValue(const DBC_Item* item, const std::string& setName, int& setCount) {
  // The reset comes first because the counting step lights pieces as it goes.
  ResetItemActive();
  setCount = CalculateItemActive(item);
  const DBC_Type_ItemRare* rare = item ? DBC_Type_ItemRare::GetById(item->Rare) : nullptr;
  // The grade goes into the localized line as a colour text; an unknown grade or a null item falls
  // back to a fixed word, so the line is still written.
  const std::string grade = rare ? DBC_Type_ItemRare::ToColorString(rare->ID) : std::string("Undefined");
  if (GUIKavraFont* f = SetOptionName.Get())
    f->SetText(Type_UIGameString::Item_Info_SetItem, setName, grade, setCount, M_MAX_SET_COUNT);
}

engine::Widget* PopupSpecialOption::SetValue(const std::string& title, const std::string& value, bool active) {
  SetText(OptionTitle, title);
  if (engine::Label* label = OptionTitleLabel.Get()) {
    // Keeps the row's height and scales the width by the same ratio. With a row height of 20 and a
    // pixel-perfect size of 100 by 40, the label ends 20 high and 100 * 20 / 40 = 50 wide. The
    // size must be read before SetHeight, and the test on h1 avoids a division by zero.
    const int h0 = label->height();
    label->MakePixelPerfect();
    const int h1 = label->height();
    const int w1 = label->width();
    label->SetHeight(h0);
    if (h1 > 0) label->SetWidth(w1 * h0 / h1);
  }
  SetText(OptionValue, value);
  SetShown(NewMark, active);
  // Comes last, since the title's width and the mark's visibility, both changed above, can affect
  // the layout.
  if (engine::Table* table = Table.Get()) table->Reposition();
  return WidgetOf(OptionTitle);
}

void PopupSpecialOption::OnEnable() {
  if (engine::Table* table = Table.Get()) table->Reposition();
}

std::string PopupExpireTime::RemainText(const GDateTime& expireTime) {
  // Both sides are local times, so the time zone cancels out in the difference.
  const engine::TimeSpan left = expireTime.ToLocalTime().ToDateTime() - engine::DeviceClock::LocalNow();
  std::string out;
  // Parts at 0 are dropped: 1 day, 0 hours and 5 minutes gives only the day and minute texts.
  // After the expiry no part is above 0, so the result is empty.
  if (left.Days() > 0) out += GFormat::Format(UIText(Type_UIGameString::Day), left.Days());
  if (left.Hours() > 0) out += GFormat::Format(UIText(Type_UIGameString::Hour), left.Hours());
  if (left.Minutes() > 0) out += GFormat::Format(UIText(Type_UIGameString::Minute), left.Minutes());
  return out;
}

engine::Widget* PopupExpireTime::SetValue(const std::optional<GDateTime>& expireTime) {
  // Stored even when empty, so that Update stops writing the time of an earlier fill.
  m_ExpireTime = expireTime;
  m_fTick = 0;
  if (!expireTime) {
    GLog::LogWarning("Expire Time is not Define");
    return nullptr;
  }
  SetText(ExpireTime, RemainText(*expireTime));
  return WidgetOf(ExpireTime);
}

void PopupExpireTime::Update() {
  m_fTick += engine::Time::deltaTime();
  if (m_fTick < 1.0f) return;
  // Dropping the part beyond one second causes no drift, because the text is worked out from the
  // clock each time and not from the ticks.
  m_fTick = 0;
  if (m_ExpireTime) SetText(ExpireTime, RemainText(*m_ExpireTime));
}

// The title argument is ignored: the title label keeps its own text and serves only as the widget
// handed back.
engine::Widget* PopupStakable::SetValue(const std::string& /*title*/, const std::string& value) {
  SetText(CountValue, value);
  return WidgetOf(CountTitle);
}

void PopupAwaken::SetValue(const std::string& type, const std::string& title, const std::string& value) {
  SetText(TypeTitle, type);
  SetText(OptionTitle, title);
  SetText(OptionValue, value);
}
