/*
 * SetData stores a type and a character and fills the matching face; clicks and the per-frame
 * countdown then go by that stored pair. Touches on the slot are passed to the owner page, while
 * the delete button asks through a message box and sends the request itself. Sending a request
 * changes nothing in the slot: its type changes through SetData or when the countdown ends.
 * Initialize supplies the owner, without which slot touches and the countdown do nothing.
 */
#include "ui/lobby/GUICharSelectSlot.h"

#include "core/GLog.h"
#include "core/GTimeScheduler.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "core/GUtil_Text.h"
#include "masterdata/store/GUtil_TimeText.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "net/GTCPSender.h"
#include "net/protocol/records/LoginMessages.h"
#include "player/GUserDataMgr.h"
#include "ui/lobby/GUIPreProcess.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/texture/GUITextureUtil.h"

namespace {
void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}
}  // namespace

void GUICharSelectSlot::Awake() {
  GUIWndBase::Awake();
  // Both cases are only logged; a texture already present is left in place here.
  engine::TextureWidget* icon = m_Icon.Get();
  if (!icon) GLog::LogWarning("GUICharSelectSlot - m_Icon is null. {0}", gameObject()->GetName());
  else if (icon->mainTexture()) GLog::LogWarning("GUICharSelectSlot - m_Icon already has a texture. {0}", gameObject()->GetName());
}

void GUICharSelectSlot::Initialize(GUIPreProcess* owner, int uiIndex, bool isSelected) {
  m_Owner = owner;
  m_UIIndex = uiIndex;
  SetSelceted(isSelected);
}

// m_Faces is read by position, so its order must stay 0 empty, 1 buyable, 2 character. Null
// entries are skipped, and an index outside the list hides every face.
void GUICharSelectSlot::ShowFace(int face) {
  for (size_t i = 0; i < m_Faces.size(); ++i)
    if (engine::GameObject* go = m_Faces[i].Get()) go->SetActive(static_cast<int>(i) == face);
}

void GUICharSelectSlot::SetData(eType type, std::shared_ptr<PlayerDispData> data, int32_t price) {
  m_Type = type;
  m_DispData = std::move(data);
  switch (type) {
    case eType::Creatable: ShowFace(0); break;
    case eType::Extensionable:
      ShowFace(1);
      if (engine::Sprite* goods = m_Goods.Get()) goods->SetSpriteName("Icon_Crystal");
      // The price is used for this type alone and is passed as plain digits, 1500 as "1500".
      if (GUIKavraFont* count = m_GoodsCount.Get()) count->SetText(std::to_string(price));
      break;
    case eType::Exist:
    case eType::WaitToDelete: {
      ShowFace(2);
      const bool waiting = type == eType::WaitToDelete;
      // Without a character the portrait, level and name keep their earlier content, but the face
      // and the two markers are still set.
      if (const PlayerDispData* d = m_DispData.get()) {
        GUITextureUtil::SetPlayerIcon(m_Icon.Get(), d->Job, GUIPrefab_Base::eFigure::Rect, d->AvatarArmor);
        if (GUIKavraFont* level = m_Level.Get()) level->SetText(Type_UIGameString::Character_Selected_Level, d->Level);
        if (GUIKavraFont* name = m_MyName.Get()) name->SetText(d->Name);
      }
      SetShown(m_RemainCount.Get(), waiting);
      // SetSelceted switches this same sprite, so the later of the two calls decides whether it
      // shows.
      SetShown(m_NoneSelected.Get(), waiting);
      break;
    }
  }
}

void GUICharSelectSlot::SetSelceted(bool active) { SetShown(m_NoneSelected.Get(), active); }

std::string GUICharSelectSlot::GetDeleteRemainTime(Type_UIGameString uiStr) const {
  if (!m_DispData || !m_DispData->DeletedTime) return "";
  GTimeScheduler* clock = GTimeScheduler::Get();
  if (!clock) return "";
  const engine::DateTime at = m_DispData->DeletedTime->ToDateTime();
  // A difference of exactly zero still gives a text; only a time already past gives the empty
  // string. onUpdate divides at the same point.
  if (at - clock->Now() < engine::TimeSpan::Zero()) return "";
  return GLocalizeMgr::Get()->FindByUIString(uiStr) + " " + GUtil::ConvertRemainTimeByExpireTime(at);
}

void GUICharSelectSlot::Clear() {
  if (engine::TextureWidget* icon = m_Icon.Get()) icon->SetMainTexture(nullptr);
}

void GUICharSelectSlot::onUpdate() {
  GUIWndBase::onUpdate();
  if (m_Type != eType::WaitToDelete || !m_Owner || !m_DispData || !m_DispData->DeletedTime) return;
  GTimeScheduler* clock = GTimeScheduler::Get();
  if (!clock) return;
  if (m_DispData->DeletedTime->ToDateTime() - clock->Now() >= engine::TimeSpan::Zero()) {
    if (GUIKavraFont* remain = m_RemainCount.Get())
      remain->SetText(GetDeleteRemainTime(Type_UIGameString::Character_Selected_DeleteTime));
    return;
  }
  // The deletion took effect: the character leaves the list once.
  std::shared_ptr<PlayerDispData> gone = std::move(m_DispData);
  // With the data moved out and the type changed first, the test at the top fails on the next
  // update, so the removal and the notice are not repeated. The local pointer keeps the character
  // alive for the call that removes it.
  m_Type = eType::Creatable;
  if (GUserDataMgr* user = GUserDataMgr::Get()) user->RemovePlayerListData(gone);
  GUIPreProcess* owner = m_Owner;
  // Comes after the removal, so a refresh that reads the account's list no longer finds the
  // character.
  owner->UpdateData();
  GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, Type_UIGameString::Confirm,
                                Type_UIGameString::Character_PopUp_DeletedChracter);
}

bool GUICharSelectSlot::onClick(engine::GameObject* go) {
  // Every other object, and a null one too, counts as a touch on the slot itself.
  if (go && go->GetName() == kDeleteButtonName) OnDeleteClick();
  else Click();
  return true;
}

void GUICharSelectSlot::Click() {
  if (m_Owner) m_Owner->OnSlotClick(this);
}

void GUICharSelectSlot::OnDeleteClick() {
  if (!m_DispData) return;
  // The callbacks copy just the id, so the request names the character that was asked about even
  // if the slot is refilled before the answer.
  const uint32_t id = m_DispData->PlayerId;
  if (m_Type == eType::Exist) {
    GUtil_MessageBox::Get()->Show(MessageBoxType::OK_Cancel, Type_UIGameString::Warning,
                                  Type_UIGameString::Character_PopUp_CompleteDelete, [id] {
                                    NDPlayerDelete request;
                                    request.PlayerId = id;
                                    GTCPSender::PlayerDelete(request);
                                  });
  } else if (m_Type == eType::WaitToDelete) {
    GUtil_MessageBox::Get()->Show(MessageBoxType::OK_Cancel, Type_UIGameString::Warning,
                                  Type_UIGameString::Character_PopUp_DeleteCancel, [id] {
                                    NDPlayerDeleteCancel request;
                                    request.PlayerId = id;
                                    GTCPSender::PlayerDeleteCancel(request);
                                  });
  }
}
