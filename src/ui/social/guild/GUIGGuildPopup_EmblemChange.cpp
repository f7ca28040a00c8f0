/*
 * Lets the player pick a new guild mark and pay for it in crystals. Initialize builds the list of
 * marks, a touch goes through OnClickMark to a redraw, and OnChangeEmblem asks before
 * OnChangeEmblemStep2 checks the crystals and sends the change. Begin puts Initialize on the guild
 * model's refresh list and Close takes it off, so the selection can be reset while a question is
 * open.
 */
#include "ui/social/guild/GUIGGuildPopup_EmblemChange.h"

#include "core/GLog.h"
#include "player/GUtil_Content.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/enumtables/DBC_Type_GuildMark.h"
#include "net/GTCPSender.h"
#include "player/GUserDataMgr.h"
#include "player/social/GGuildMgr.h"
#include "ui/social/guild/GUIGuildMarkIconBase.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"

using namespace GUISocialUtil;

void GUIGGuildPopup_EmblemChange::Begin() {
  Show({});
  Initialize();
  // Initialize closes the popup when the player has no guild. Subscribing only while it is still
  // open keeps a closed popup off the refresh list.
  if (IsOpen())
    if (GGuildMgr* guild = GGuildMgr::Get()) guild->AddRefreshAction(InitializeDelegate());
}

void GUIGGuildPopup_EmblemChange::Close() {
  if (GGuildMgr* guild = GGuildMgr::Get()) guild->RemoveRefreshAction(InitializeDelegate());
  GUIGuildSub_Base::Close();
}

void GUIGGuildPopup_EmblemChange::Initialize() {
  GGuildMgr* model = GGuildMgr::Get();
  const std::shared_ptr<GGuildData> guild = model ? model->GetMyGuild() : nullptr;
  if (!guild) {
    Close();
    return;
  }
  const int32_t own = guild->Emblem;
  // Leaves out row 0 and the guild's present mark: with rows 0 to 4 and mark 2, the list offers 1,
  // 3 and 4, and 1 is selected.
  m_Data = DBC_Type_GuildMark::Select([own](const DBC_Type_GuildMark& row) { return row.ID != 0 && row.ID != own; });
  if (!m_Data.empty()) m_SelectEmblemId = m_Data.front()->ID;
  Redraw(TypeScollReset::Top);
  if (GUIScrollView* list = m_ScrollView.Get())
    for (GUIGuildMarkIconBase* icon : list->gameObject()->GetComponentsInChildren<GUIGuildMarkIconBase>(false))
      icon->SetAction([this](int32_t id) { OnClickMark(id); });
}

void GUIGGuildPopup_EmblemChange::Redraw(TypeScollReset reset) {
  if (GUIScrollView* list = m_ScrollView.Get())
    list->SetScrollItem(static_cast<int>(m_Data.size()),
                        [this](engine::GameObject* obj, int w, int r) { ChangeScroll(obj, w, r); }, reset, 0);
}

void GUIGGuildPopup_EmblemChange::ChangeScroll(engine::GameObject* obj, int /*wrapIndex*/, int realIndex) {
  GUIGuildMarkIconBase* icon = obj ? obj->GetComponent<GUIGuildMarkIconBase>() : nullptr;
  if (!icon) {
    GLog::LogWarning("[GuildMark] is null");
    return;
  }
  if (realIndex < 0 || realIndex >= static_cast<int>(m_Data.size())) return;
  const DBC_Type_GuildMark* row = m_Data[static_cast<size_t>(realIndex)];
  // The third argument marks the selected icon, which is why a new choice needs a redraw of the
  // rows.
  icon->SetInfo(row->ID, false, row->ID == m_SelectEmblemId);
}

void GUIGGuildPopup_EmblemChange::OnClickMark(int32_t markId) {
  m_SelectEmblemId = markId;
  for (const DBC_Type_GuildMark* row : m_Data)
    if (row->ID == markId) SetText(m_Price, std::to_string(row->ChangePrice));
  // Stay keeps the scroll position, so the list does not jump to the top under the player's
  // finger.
  Redraw(TypeScollReset::Stay);
}

int32_t GUIGGuildPopup_EmblemChange::GetCurrentSelectMarkPrice() const {
  return DBC_Type_GuildMark::GetChangePrice(static_cast<Type_GuildMark>(m_SelectEmblemId));
}

void GUIGGuildPopup_EmblemChange::OnChangeEmblem() {
  const int32_t price = GetCurrentSelectMarkPrice();
  if (price == -1) return;
  // Kept apart from m_SelectEmblemId, which Initialize overwrites on a refresh: if mark 4 was
  // asked about and a refresh selects 1, step 2 still works with 4.
  m_ConfirmEmblemId = m_SelectEmblemId;
  AskBox(kConfirm, UIText(Type_UIGameString::Guild_MarkCreation_MarkChangePopUp_Text, price),
         [this] { OnChangeEmblemStep2(); });
}

void GUIGGuildPopup_EmblemChange::OnChangeEmblemStep2() {
  const int32_t chosen = m_ConfirmEmblemId;
  // Looked up again from the confirmed mark, not from the current selection, so price and mark
  // belong together.
  const int32_t price = DBC_Type_GuildMark::GetChangePrice(static_cast<Type_GuildMark>(chosen));
  if (price == -1) return;
  GUserDataMgr* user = GUserDataMgr::Get();
  // Having exactly the price is enough: 100 crystals pay for a mark that costs 100, while 99 lead
  // to the offer to open the crystal shop.
  if (user && user->Crystal >= price) {
    GGuildMgr* model = GGuildMgr::Get();
    const std::shared_ptr<GGuildData> guild = model ? model->GetMyGuild() : nullptr;
    if (!guild) {
      Close();
      return;
    }
    // The message carries introduction, mark and free-join setting together, so the two unchanged
    // values are read from the guild as it is now.
    GTCPSender::GuildModInfo(guild->Comment, chosen, guild->IsFreeJoin);
    return;
  }
  GUtil_MessageBox::Get()->Show(MessageBoxType::OK_Cancel, Type_UIGameString::Confirm,
                                UIText(Type_UIGameString::Guild_MarkCreation_CrystalShortagePopUp_Text, price),
                                [] { GUtil::OpenCrystalShop(); });
}
