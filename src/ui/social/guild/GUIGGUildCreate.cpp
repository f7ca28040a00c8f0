/*
 * Runs the creation form from a clean start to the one request that founds the guild. Show resets
 * the form through InitData and then puts CreateAction on the guild model's refresh list, where it
 * stays until Close. Between them the widgets write into IsFreeJoin and m_MarkId, while the two
 * texts stay in their input fields until OnCreateGuild reads them. The price shown and the price
 * checked both come from the level 1 row of DBC_Guild_EXP.
 */
#include "ui/social/guild/GUIGGUildCreate.h"

#include "core/GLog.h"
#include "player/GUtil_Content.h"
#include "core/Utf16.h"
#include "engine/widgets/InputField.h"
#include "masterdata/enumtables/DBC_Type_GuildMark.h"
#include "masterdata/tables/DBC_Guild_EXP.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "player/social/GGuildMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/guild/GUIGuildMarkIconBase.h"
#include "ui/social/guild/GUIGuildRadioBtn.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/social/guild/GUIWindowGGuild.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "world/avatar/GAvatar.h"

using namespace GUISocialUtil;

namespace {

// May return null when the table has no level 1 row: InitData then leaves the price texts as they
// are, and OnCreateGuild sends nothing.
const DBC_Guild_EXP* FoundingRow() {
  return DBC_Guild_EXP::First([](const DBC_Guild_EXP& row) { return row.Level == 1; });
}

void SetInput(const engine::Ref<engine::InputField>& input, const std::string& text) {
  if (engine::InputField* f = input.Get()) f->SetValue(text);
}

std::string InputText(const engine::Ref<engine::InputField>& input) {
  engine::InputField* f = input.Get();
  return f ? f->value() : std::string();
}

}  // namespace

void GUIGGUildCreate::Show(const ObjectArray& param) {
  GUIGuildSub_Base::Show(param);
  InitData();
  if (GGuildMgr* guild = GGuildMgr::Get()) guild->AddRefreshAction(CreateActionDelegate());
}

void GUIGGUildCreate::Close() {
  GUIGuildSub_Base::Close();
  // The delegate is bound anew here, so removal relies on it comparing equal to the one Show
  // added.
  if (GGuildMgr* guild = GGuildMgr::Get()) guild->RemoveRefreshAction(CreateActionDelegate());
}

void GUIGGUildCreate::InitData() {
  m_FirstOpen = true;
  m_MarkId = 0;
  SetInput(m_InputName, "");
  SetInput(m_InputComment, "");
  IsFreeJoin = false;
  if (GUIGuildRadioBtn* radio = radioCtrl.Get()) radio->Initialize(false, [this](bool isFree) { ChangeFreeJoin(isFree); });
  m_MarkDbc.clear();
  // Row 0 is left out, which frees the id 0 to mean "no mark chosen" in m_MarkId.
  m_MarkDbc = DBC_Type_GuildMark::Select([](const DBC_Type_GuildMark& row) { return row.ID != 0; });
  if (GUIScrollView* list = m_ScrollView_GuildMark.Get()) {
    list->SetScrollItem(static_cast<int>(m_MarkDbc.size()),
                        [this](engine::GameObject* obj, int w, int r) { ChangeScroll_Mark(obj, w, r); },
                        TypeScollReset::Top, 0);
    // The click handler is attached to the icon objects here, after the list is set up;
    // ChangeScroll_Mark only changes what an icon shows.
    for (GUIGuildMarkIconBase* icon : list->gameObject()->GetComponentsInChildren<GUIGuildMarkIconBase>(false))
      icon->SetAction([this](int32_t id) { OnClickMark(id); });
  }
  // The list above was set up with m_MarkId at 0, so no icon was marked as chosen; OnClickMark
  // picks the first mark and sets the list up again. With no marks at all m_MarkId stays 0.
  if (m_FirstOpen && !m_MarkDbc.empty()) {
    OnClickMark(static_cast<int32_t>(m_MarkDbc.front()->ID));
    m_FirstOpen = false;
  }
  if (const DBC_Guild_EXP* row = FoundingRow()) {
    SetText(m_Explain, UIText(Type_UIGameString::Guild_CreationInfo_CreationConditionInfo, row->RequireGold));
    SetText(m_CreatePrice, std::to_string(row->RequireGold));
  }
}

void GUIGGUildCreate::CreateAction() {
  GUIMgr* mgr = GUIMgr::Get();
  if (!mgr) return;
  mgr->CloseUI<GUIWindowGGuild>(false);
  mgr->ShowUI<GUIWindowGGuild>();
}

void GUIGGUildCreate::ChangeScroll_Mark(engine::GameObject* obj, int /*wrapIndex*/, int realIndex) {
  GUIGuildMarkIconBase* icon = obj ? obj->GetComponent<GUIGuildMarkIconBase>() : nullptr;
  if (!icon) {
    GLog::LogWarning("[GuildMark]Slot is null");
    return;
  }
  if (realIndex < 0 || realIndex >= static_cast<int>(m_MarkDbc.size())) return;
  const DBC_Type_GuildMark* row = m_MarkDbc[static_cast<size_t>(realIndex)];
  icon->SetInfo(row->ID, false, row->ID == m_MarkId);
}

// The highlight is not moved from icon to icon: ChangeScroll_Mark compares each row with m_MarkId,
// so the list is set again, with Stay instead of Top to keep the scroll position.
void GUIGGUildCreate::OnClickMark(int32_t markId) {
  m_MarkId = markId;
  if (GUIScrollView* list = m_ScrollView_GuildMark.Get())
    list->SetScrollItem(static_cast<int>(m_MarkDbc.size()),
                        [this](engine::GameObject* obj, int w, int r) { ChangeScroll_Mark(obj, w, r); },
                        TypeScollReset::Stay, 0);
}

void GUIGGUildCreate::OnCheckGuildName() { SetInput(m_InputName, GUtil::IdFilter(InputText(m_InputName))); }

void GUIGGUildCreate::OnCheckGuildComment() {
  SetInput(m_InputComment, GUtil::ChatFilter(InputText(m_InputComment)));
}

void GUIGGUildCreate::OnCreateGuild() {
  const GPlayerData* me = GAvatar::FindPlayerData();
  // Missing player data gets the same answer as a level that is too low.
  if (!me || me->Level < kMinLevel) {
    OkBox(kConfirm, UIText(Type_UIGameString::Guild_CreationInfo_LevelShortagePopUp_Text));
    return;
  }
  const DBC_Guild_EXP* row = FoundingRow();
  if (!row) return;
  // Exactly the required gold is enough: at a price of 1000, 999 leads to the shop question and
  // 1000 passes.
  if (me->Gold < row->RequireGold) {
    AskBox(kConfirm, UIText(Type_UIGameString::Guild_CreationInfo_GoldShortagePopUp_Text), [] { GUtil::OpenGoldShop(); });
    return;
  }
  const std::string name = GUtil::ChatFilter(InputText(m_InputName));
  const std::string explain = GUtil::ChatFilter(InputText(m_InputComment));
  if (name.empty()) {
    OkBox(kConfirm, UIText(Type_UIGameString::Guild_CreationInfo_TextLimitPopUp_Text));
    return;
  }
  // The test sees the filtered text, so a '*' refuses the name whether it was typed or came from
  // the filter. It runs before the length check: a lone "*" gets this popup, not the one for
  // length.
  if (name.find('*') != std::string::npos) {
    OkBox(kConfirm, UIText(Type_UIGameString::Guild_CreationInfo_BadWordPopUp_Text));
    return;
  }
  // Length counts UTF-16 units, not the bytes of the string; 2 and 8 units pass, 1 and 9 do not.
  const size_t units = Utf16Length(name);
  if (units < kMinNameUnits || units > kMaxNameUnits) {
    OkBox(kConfirm, UIText(Type_UIGameString::Guild_CreationInfo_TextLimitPopUp_Text));
    return;
  }
  if (m_MarkId == 0) {
    OkBox(kConfirm, "[T]길드 마크를 선택해주세요");
    return;
  }
  GTCPSender::GuildCreate(name, explain, m_MarkId, IsFreeJoin);
}
