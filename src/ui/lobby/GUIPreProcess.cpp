/*
 * Runs the character-selection page. UpdateData copies the player list from the user data, gives
 * each slot its type, settles the selection and shows the selected character's model. SetPeekData
 * is what moves the selection, and ChangeDisplay reads the selected slot's type, so it has to run
 * after it. Commands act on the slot at m_CurIdx and send requests through GTCPSender.
 */
#include "ui/lobby/GUIPreProcess.h"

#include "core/GFormat.h"
#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/Time.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Player_SlotPrice.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/records/LoginMessages.h"
#include "ui/framework/GUIMgr.h"
#include "ui/lobby/GUIWndCreateCharacter.h"
#include "ui/lobby/GUIWndPreprocess.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GLobbyPlayer.h"
#include "world/players/GPlayerAnimName.h"
#include "world/players/GSimplePlayerCreator.h"

namespace {
// Groups thousands and keeps a single zero: 1234567 gives "1,234,567" and 0 gives "0".
std::string CrystalText(int32_t crystal) { return GFormat::Format("{0:#,##0}", crystal); }
}  // namespace

void GUIPreProcess::onInitialize() {
  GUIWndBase::onInitialize();
  for (size_t i = 0; i < m_CharSlot.size(); ++i)
    if (GUICharSelectSlot* slot = m_CharSlot[i].Get()) slot->Initialize(this, static_cast<int>(i), true);
  // The model stands where the scene's object tagged "Player" is; without one, m_BasePos keeps its
  // initial value.
  if (engine::GameObject* stand = engine::GameObject::FindWithTag("Player")) m_BasePos = stand->transform()->position();
}

// Returns null both for an index outside the row and for an empty slot reference, so callers need
// one check.
GUICharSelectSlot* GUIPreProcess::GetSlot(int index) const {
  if (index < 0 || index >= static_cast<int>(m_CharSlot.size())) return nullptr;
  return m_CharSlot[static_cast<size_t>(index)].Get();
}

// A missing slot counts as Creatable, a type that holds no character.
GUICharSelectSlot::eType GUIPreProcess::SelectedType() const {
  GUICharSelectSlot* slot = GetSlot(m_CurIdx);
  return slot ? slot->GetSlotType() : GUICharSelectSlot::eType::Creatable;
}

void GUIPreProcess::onShow(const ObjectArray& Param) {
  m_IsStarted = false;
  GUIWndBase::onShow(Param);
  // The flag keeps a second onShow without an onClose between them from subscribing twice.
  if (GUserDataMgr* user = GUserDataMgr::Get(); user && !m_Subscribed) {
    user->AddCrystalSubcriber(GUserDataMgr::ValueCallback::Bind(this, &GUIPreProcess::OnCrystalChanged));
    m_Subscribed = true;
  }
  // Only the refresh made by onShow chooses a starting character; later calls of UpdateData keep
  // the current selection.
  m_IsFirst = true;
  UpdateData();
  m_IsFirst = false;
}

void GUIPreProcess::onClose() {
  GUIWndBase::onClose();
  // Removal passes a callback bound to the same object and method as the one added in onShow.
  if (GUserDataMgr* user = GUserDataMgr::Get(); user && m_Subscribed)
    user->RemoveCrystalSubcriber(GUserDataMgr::ValueCallback::Bind(this, &GUIPreProcess::OnCrystalChanged));
  m_Subscribed = false;
  DestroyModel();
}

void GUIPreProcess::OnCrystalChanged(int32_t value) {
  if (GUIKavraFont* crystal = m_Crystal.Get()) crystal->SetText(CrystalText(value));
}

void GUIPreProcess::UpdateData() {
  GUserDataMgr* user = GUserDataMgr::Get();
  if (!user) return;
  OnCrystalChanged(user->Crystal);
  m_UserList = user->GetPlayerList();
  // An account without characters has nothing to select, so the page gives way to character
  // creation.
  if (m_UserList.empty()) {
    CloseWindow(false);
    OpenCreation();
    return;
  }
  const int count = static_cast<int>(m_UserList.size());
  // Slots are filled in order: characters first, then opened empty slots, then slots for sale.
  // With 2 characters and 3 opened slots, indexes 0 and 1 hold characters, 2 is Creatable and 3
  // onwards are Extensionable with their price.
  for (size_t i = 0; i < m_CharSlot.size(); ++i) {
    GUICharSelectSlot* slot = m_CharSlot[i].Get();
    if (!slot) continue;
    const int index = static_cast<int>(i);
    if (index < count) {
      const std::shared_ptr<PlayerDispData>& c = m_UserList[i];
      slot->SetData(c && c->DeletedTime ? GUICharSelectSlot::eType::WaitToDelete : GUICharSelectSlot::eType::Exist, c);
    } else if (index < user->OpenedSlotCount) {
      slot->SetData(GUICharSelectSlot::eType::Creatable, nullptr);
    } else {
      const DBC_Player_SlotPrice* price = DBC_Player_SlotPrice::FindBySlot(index);
      if (!price) {
        GLog::LogWarning("DBC_Player_SlotPrice does not exist Id : {0}", index);
        return;
      }
      slot->SetData(GUICharSelectSlot::eType::Extensionable, nullptr, price->PriceCrystal);
    }
  }
  if (m_IsFirst) {
    FirstSelection();
  } else {
    // The selected character may have left the end of the list: the new last one takes its place.
    if (m_CurIdx >= count) m_CurIdx = count - 1;
    SetPeekData(m_CurIdx);
  }
  if (m_CurIdx >= 0 && m_CurIdx < count) ChangeDisplay(m_UserList[static_cast<size_t>(m_CurIdx)]);
}

// Picks the starting slot: the newly created character if there is one, otherwise the Exist slot
// with the latest logout, otherwise the first Exist slot, otherwise slot 0.
void GUIPreProcess::FirstSelection() {
  GUserDataMgr* user = GUserDataMgr::Get();
  const uint32_t created = user ? user->GetNewCharacterId() : 0;
  int found = -1;
  if (created != 0) {
    for (size_t i = 0; i < m_UserList.size(); ++i)
      if (m_UserList[i] && m_UserList[i]->PlayerId == created) found = static_cast<int>(i);
  } else {
    std::optional<GDateTime> latest;
    for (size_t i = 0; i < m_CharSlot.size() && i < m_UserList.size(); ++i) {
      GUICharSelectSlot* slot = m_CharSlot[i].Get();
      const std::shared_ptr<PlayerDispData>& c = m_UserList[i];
      // Characters waiting for deletion and those without a logout time are passed over.
      if (!slot || slot->GetSlotType() != GUICharSelectSlot::eType::Exist || !c || !c->LastLogout) continue;
      // The strict comparison leaves the earlier slot selected when two times are equal.
      if (!latest || *c->LastLogout > *latest) {
        latest = c->LastLogout;
        found = static_cast<int>(i);
      }
    }
  }
  // Also reached when the new character's id is not in the list.
  if (found < 0) {
    found = 0;
    for (size_t i = 0; i < m_CharSlot.size(); ++i)
      if (GUICharSelectSlot* slot = m_CharSlot[i].Get(); slot && slot->GetSlotType() == GUICharSelectSlot::eType::Exist) {
        found = static_cast<int>(i);
        break;
      }
  }
  // Set before SetPeekData, which falls back to m_CurIdx when the target slot holds no character.
  m_CurIdx = found;
  SetPeekData(found);
}

// Selects a slot that holds a character. For a missing, Creatable or Extensionable slot the
// selection stays where it was, so clicking an empty slot does not lose the chosen character.
void GUIPreProcess::SetPeekData(int index) {
  // Lets StartButton send a request again after any selection.
  m_IsStarted = false;
  GUICharSelectSlot* target = GetSlot(index);
  if (!target || target->GetSlotType() == GUICharSelectSlot::eType::Creatable ||
      target->GetSlotType() == GUICharSelectSlot::eType::Extensionable)
    index = m_CurIdx;
  for (size_t i = 0; i < m_CharSlot.size(); ++i)
    if (GUICharSelectSlot* slot = m_CharSlot[i].Get()) slot->SetSelceted(static_cast<int>(i) == index);
  m_CurIdx = index;
  // Deletion is not offered for a character already waiting for it.
  if (GUIDoubleSprBtn* del = m_DeleteBtn.Get()) del->SetActive(SelectedType() != GUICharSelectSlot::eType::WaitToDelete);
}

engine::GameObject* GUIPreProcess::GetCurrentPlayer() const {
  return m_CurrentPlayer ? m_CurrentPlayer->gameObject() : nullptr;
}

void GUIPreProcess::DestroyModel() {
  // The model is destroyed before the reference to it is dropped.
  if (GLobbyPlayer* model = m_CurrentPlayer.Get()) model->Destroy();
  m_CurrentPlayer.Reset();
  m_CurrentName.clear();
}

void GUIPreProcess::ChangeDisplay(const std::shared_ptr<PlayerDispData>& data) {
  if (!data) return;
  // The model is kept when the same name is shown again, unless m_Reload is set; the motions below
  // are restarted either way, so a change of deletion state shows on the same model.
  if (!(m_CurrentPlayer.Get() && !m_Reload && m_CurrentName == data->Name)) {
    DestroyModel();
    GUserDataMgr* user = GUserDataMgr::Get();
    std::shared_ptr<GPlayerData> player = user ? user->ConvertPlayerData(*data) : nullptr;
    if (!player) return;
    GLobbyPlayer* model = GSimplePlayerCreator::Get()->CreateLobbyPlayer(player);
    if (!model) return;
    model->SetPos(m_BasePos);
    m_CurrentPlayer.Reset(model);
    m_CurrentName = data->Name;
    // Kept for later calls that reuse the model and still need the job for the motion names.
    m_Job = data->Job;
  }
  const Type_Job job = static_cast<Type_Job>(m_Job);
  GPlayerAnimName* names = GPlayerAnimName::Get();
  // The first motion is the action and the second the one that follows: a character waiting for
  // deletion gets the delete pair, others the create and lobby pair.
  if (SelectedType() == GUICharSelectSlot::eType::WaitToDelete)
    m_CurrentPlayer->ChangeMotion(names->BuildAnimName(job, "Common_DeleteAction"),
                                  names->BuildAnimName(job, "Common_DeleteAction_Loop"));
  else
    m_CurrentPlayer->ChangeMotion(names->BuildAnimName(job, "Common_CreateAction"),
                                  names->BuildAnimName(job, "Common_LobbyAction"));
}

void GUIPreProcess::OpenCreation() {
  if (GUIMgr* mgr = GUIMgr::Get()) mgr->ShowUI<GUIWndCreateCharacter>();
}

void GUIPreProcess::OnSlotClick(GUICharSelectSlot* slot) {
  if (!slot) return;
  // Comes first because ChangeDisplay and CharDeleteCancel below both work on the selected slot.
  SetPeekData(slot->GetUIIndex());
  if (slot->GetData()) ChangeDisplay(slot->GetData());
  switch (slot->GetSlotType()) {
    case GUICharSelectSlot::eType::Creatable:
      CloseWindow(false);
      OpenCreation();
      break;
    // The crystals are checked only after the player agrees.
    case GUICharSelectSlot::eType::Extensionable: OfferSlot(false); break;
    case GUICharSelectSlot::eType::WaitToDelete: CharDeleteCancel(); break;
    case GUICharSelectSlot::eType::Exist: break;
  }
}

void GUIPreProcess::StartButton() {
  // Further presses are ignored until SetPeekData or onShow clears the flag, so one selection
  // sends one request.
  if (m_IsStarted) return;
  GUICharSelectSlot* slot = GetSlot(m_CurIdx);
  if (!slot || slot->GetSlotType() != GUICharSelectSlot::eType::Exist || !slot->GetData()) {
    GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, Type_UIGameString::Warning,
                                  Type_UIGameString::Character_PopUp_DisabledJoin);
    return;
  }
  m_IsStarted = true;
  GTCPSender::PlayerSelect(slot->GetData()->PlayerId);
}

// Goes by characters against opened slots: 3 of 4 opens creation, 4 of 4 offers another slot, and
// 5 of 5 reports that the account is full.
void GUIPreProcess::CharCreate() {
  GUserDataMgr* user = GUserDataMgr::Get();
  if (!user) return;
  if (static_cast<int>(user->GetPlayerList().size()) < user->OpenedSlotCount) {
    CloseWindow(false);
    OpenCreation();
  } else if (user->OpenedSlotCount >= kMaxSlotCount) {
    GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, Type_UIGameString::Confirm,
                                  Type_UIGameString::Character_PopUp_FullCharacter);
  } else {
    // The answer comes later, so the page is looked up again through the reference and skipped if
    // it is gone.
    engine::Ref<GUIPreProcess> self(this);
    GUtil_MessageBox::Get()->Show(MessageBoxType::OK_Cancel, Type_UIGameString::Warning,
                                  Type_UIGameString::Character_PopUp_FullCharacterNotice, [self] {
                                    if (GUIPreProcess* page = self.Get()) page->OfferSlot(true);
                                  });
  }
}

void GUIPreProcess::OfferSlot(bool checkFirst) {
  GUserDataMgr* user = GUserDataMgr::Get();
  if (!user) return;
  // The slot for sale is the next one: slots count from 0, so with 3 opened its index is 3.
  const DBC_Player_SlotPrice* row = DBC_Player_SlotPrice::FindBySlot(user->OpenedSlotCount);
  if (!row) {
    GLog::LogWarning("DBC_Player_SlotPrice does not exist Id : {0}", user->OpenedSlotCount);
    return;
  }
  const int32_t price = row->PriceCrystal;
  // Captures nothing and is copied into the answer's callback, which can run after this method has
  // returned.
  auto shortage = [] {
    GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, Type_UIGameString::Confirm,
                                  Type_UIGameString::Character_PopUp_ShortageCrystal);
  };
  // With checkFirst the shortage is reported instead of the question; otherwise the check waits
  // for the answer and reads the crystals held at that moment.
  if (checkFirst && user->Crystal < price) return shortage();
  const std::string question =
      GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Character_PopUp_SlotBuy, price);
  GUtil_MessageBox::Get()->Show(MessageBoxType::OK_Cancel, Type_UIGameString::Warning, question,
                                [checkFirst, price, shortage] {
                                  GUserDataMgr* u = GUserDataMgr::Get();
                                  if (!checkFirst && (!u || u->Crystal < price)) return shortage();
                                  GTCPSender::PlayerAddSlot();
                                });
}

// CharDelete and CharDeleteCancel both end in the slot's OnDeleteClick; the type check lets each
// one act only in its own state.
void GUIPreProcess::CharDelete() {
  GUICharSelectSlot* slot = GetSlot(m_CurIdx);
  if (!slot || slot->GetSlotType() != GUICharSelectSlot::eType::Exist) return;
  slot->OnDeleteClick();
}

void GUIPreProcess::CharDeleteCancel() {
  GUICharSelectSlot* slot = GetSlot(m_CurIdx);
  if (!slot || slot->GetSlotType() != GUICharSelectSlot::eType::WaitToDelete) return;
  slot->OnDeleteClick();
}

// Dispatches on the object's name and returns true only for the four known buttons, so renaming
// one in the template disconnects it.
bool GUIPreProcess::onClick(engine::GameObject* go) {
  if (!go) return false;
  const std::string& name = go->GetName();
  if (name == "StartButton") StartButton();
  else if (name == "CharCreate") CharCreate();
  else if (name == "CharDelete") CharDelete();
  else if (name == "CharDeleteCancel") CharDeleteCancel();
  else return false;
  return true;
}

void GUIPreProcess::onUpdate() {
  GUIWndBase::onUpdate();
  engine::GameObject* model = GetCurrentPlayer();
  // The turner is updated each frame even without a model, and then gets a null transform.
  m_Turner.Update(model ? model->transform() : nullptr, engine::Time::deltaTime());
}

bool GUIPreProcess::onDragStart(engine::GameObject* go) {
  return m_Turner.DragStartOn(go, kBackgroundName, GetCurrentPlayer(), true);
}

bool GUIPreProcess::onDrag(engine::GameObject* go, engine::Vector2 delta) {
  // Only the horizontal part of the drag is passed on.
  return m_Turner.DragOn(go, kBackgroundName, GetCurrentPlayer(), delta.x);
}

bool GUIPreProcess::onDragEnd(engine::GameObject* go) { return m_Turner.DragEndOn(go, kBackgroundName); }
