/*
 * Lets the player pick a class, look through its factions, enter a name and send the creation
 * request. m_Job is the source of what is shown: MyUpdate reloads the table rows, the faction list
 * and, when asked, the model from it. Faction buttons are indexes into that sorted list, so they
 * mean something only for the current class. The chosen faction is for display and is not sent.
 * Closing clears the name, destroys the model and brings up the preprocess window.
 */
#include "ui/lobby/GUICreateCharacter.h"

#include <algorithm>

#include "core/GLog.h"
#include "player/GUtil_Content.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/Time.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/enumtables/DBC_Type_CardFaction.h"
#include "masterdata/enumtables/DBC_Type_Job.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_JobFaction_Info.h"
#include "masterdata/tables/DBC_Player.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/records/LoginMessages.h"
#include "player/GUserDataMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/lobby/GUIWndPreprocess.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GLobbyPlayer.h"
#include "world/players/GPlayer.h"
#include "world/players/GPlayerAnimName.h"
#include "world/players/GSimplePlayerCreator.h"

namespace {
// An index outside the list, such as -1, hides every entry.
void ShowOne(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
  for (size_t i = 0; i < list.size(); ++i)
    if (engine::GameObject* go = list[i].Get()) go->SetActive(static_cast<int>(i) == index);
}
// A missing user manager counts as having no characters.
bool HasCharacters() {
  GUserDataMgr* user = GUserDataMgr::Get();
  return user && !user->GetPlayerList().empty();
}
}  // namespace

void GUICreateCharacter::onInitialize() {
  GUIWndBase::onInitialize();
  // New models are placed where the object tagged "Player" stands; without one, m_BasePos keeps
  // its value.
  if (engine::GameObject* stand = engine::GameObject::FindWithTag("Player")) m_BasePos = stand->transform()->position();
}

void GUICreateCharacter::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // Set directly instead of through OnClickJob, which would see no change if Warrior was the last
  // choice and build no model, although onClose has destroyed the old one.
  m_Job = Type_Job::Warrior;
  MyUpdate(true);
  // The prompt goes into the same label the name is read from, which is why CreateCharacter
  // compares the two.
  if (GUIKavraFont* input = m_InputText.Get()) input->SetText(Type_UIGameString::Character_PopUp_InputName);
  if (engine::GameObject* back = BackButton.Get()) back->SetActive(HasCharacters());
}

void GUICreateCharacter::onClose() {
  GUIWndBase::onClose();
  if (engine::InputField* input = m_Input.Get()) input->SetValue("");
  if (GUIKavraFont* text = m_InputText.Get()) text->SetText("");
  DestroyModel();
  if (GUIMgr* mgr = GUIMgr::Get()) mgr->ShowUI<GUIWndPreprocess>();
}

// With isSet false the model and the class texts stay, so touching the class already chosen does
// not restart its motion; the factions are still reloaded and the first one is selected again.
void GUICreateCharacter::MyUpdate(bool isSet) {
  m_TableJob = DBC_Type_Job::GetById(m_Job);
  m_TablePlayer = DBC_Player::GetById(static_cast<int32_t>(m_Job));
  if (!m_TableJob || !m_TablePlayer) {
    GLog::LogWarning("DBC_Type_Job does not exist. {0}", m_Job);
    return;
  }
  // Job numbers start at 1 and the list at 0, so job 3 shows entry 2.
  ShowOne(m_CharBtns, static_cast<int>(m_Job) - 1);
  if (isSet) {
    MakeModel();
    if (GUIKavraFont* name = m_CharText.Get()) name->SetText(m_TableJob->Name());
    if (GUIKavraFont* explain = m_CharExplain.Get()) explain->SetText(m_TablePlayer->JobScript());
  }
  const int32_t job = static_cast<int32_t>(m_Job);
  m_Factions = DBC_JobFaction_Info::Select([job](const DBC_JobFaction_Info& row) { return row.Job == job; });
  // The sorted position ties a row to its button. Rows with equal order keep the sequence they
  // were selected in: 2, 1, 1 becomes 1, 1, 2 with the two 1s unswapped.
  std::stable_sort(m_Factions.begin(), m_Factions.end(),
                   [](const DBC_JobFaction_Info* a, const DBC_JobFaction_Info* b) { return a->FactionOrder < b->FactionOrder; });
  // Stops at the shorter list: with three icons and two rows, the third icon keeps its sprite.
  for (size_t i = 0; i < m_SkillIcons.size() && i < m_Factions.size(); ++i)
    if (engine::Sprite* icon = m_SkillIcons[i].Get()) icon->SetSpriteName(m_Factions[i]->FactionIcon);
  if (m_Factions.empty()) {
    GLog::LogWarning("DBC_JobFaction_Info Table does not exit Id : {0}", m_Job);
    return;
  }
  // The old index belonged to the previous rows, so the selection starts again at the first.
  m_FactionIdx = 0;
  ShowOne(m_SkillBtns, 0);
  ExplainFaction(0);
}

void GUICreateCharacter::ExplainFaction(int index) {
  // Both bounds are tested while the index is still signed; a negative one would turn into a huge
  // position in the cast below.
  if (index < 0 || index >= static_cast<int>(m_Factions.size())) {
    GLog::LogWarning("DBC_JobFaction_Info does not exist. {0}", index);
    return;
  }
  const DBC_JobFaction_Info* faction = m_Factions[static_cast<size_t>(index)];
  const DBC_Type_CardFaction* type = DBC_Type_CardFaction::GetById(faction->Faction);
  if (!type) {
    GLog::LogWarning("DBC_Type_CardFaction does not exist. {0}", faction->Faction);
    return;
  }
  if (GUIKavraFont* name = m_SkillText.Get()) name->SetText(type->Name());
  if (GUIKavraFont* explain = m_SkillExplain.Get()) explain->SetText(faction->FactionScript());
}

void GUICreateCharacter::OnClickJob(Type_Job job) {
  // Compared before m_Job is overwritten, otherwise no choice would count as a change.
  const bool changed = job != m_Job;
  m_Job = job;
  MyUpdate(changed);
}

void GUICreateCharacter::OnClickSkill(int index) {
  // A class without a row for this button keeps the faction shown.
  if (index >= static_cast<int>(m_Factions.size())) {
    GLog::LogWarning("DBC_JobFaction_Info does not exist. {0}", index);
    return;
  }
  m_FactionIdx = index;
  ShowOne(m_SkillBtns, index);
  ExplainFaction(index);
}

engine::GameObject* GUICreateCharacter::GetCurrentPlayer() const {
  return m_CurrentPlayer ? m_CurrentPlayer->gameObject() : nullptr;
}

void GUICreateCharacter::DestroyModel() {
  // Destroyed before the Ref is cleared, since afterwards the model can no longer be reached from
  // here.
  if (GLobbyPlayer* model = m_CurrentPlayer.Get()) model->Destroy();
  m_CurrentPlayer.Reset();
}

void GUICreateCharacter::MakeModel() {
  // The old model goes first, so a failure below leaves no model instead of one of the wrong
  // class.
  DestroyModel();
  std::shared_ptr<GPlayerData> data = GPlayer::JobToPlayerData(m_Job, engine::Vector3::zero(), 0.0f);
  if (!data) return;
  GLobbyPlayer* model = GSimplePlayerCreator::Get()->CreateLobbyPlayer(data);
  if (!model) return;
  // The player data was made at the zero position, so the model has to be moved to the stand.
  model->SetPos(m_BasePos);
  m_CurrentPlayer.Reset(model);
  GPlayerAnimName* names = GPlayerAnimName::Get();
  model->ChangeMotion(names->BuildAnimName(m_Job, "Common_CreateAction"),
                      names->BuildAnimName(m_Job, "Common_LobbyAction"));
}

// The label wins whenever it exists, even when its text is empty; the input field's value is only
// the fallback for a missing label.
std::string GUICreateCharacter::NameText() const {
  if (GUIKavraFont* text = m_InputText.Get()) return text->GetText();
  if (engine::InputField* input = m_Input.Get()) return input->value();
  return "";
}

void GUICreateCharacter::CreateCharacter() {
  const std::string name = NameText();
  const std::string prompt = GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::Character_PopUp_InputName);
  // The comparison uses the localized prompt, so a label nobody has typed into counts as no name.
  // The prompt is then put back for the case of an emptied label.
  if (name.empty() || name == prompt) {
    if (GUIKavraFont* input = m_InputText.Get()) input->SetText(Type_UIGameString::Character_PopUp_InputName);
    GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, Type_UIGameString::Confirm,
                                  Type_UIGameString::Character_PopUp_InputName);
    return;
  }
  // A name that fails the word check ends here, before a request is built.
  if (!GUtil::IsCheckWord(name)) return;
  NDPlayerCreate request;
  request.Job = static_cast<int32_t>(m_Job);
  request.Name = name;
  // The page does not close itself after sending.
  GTCPSender::PlayerCreate(request);
}

void GUICreateCharacter::Back() {
  // The same condition that shows the button in onShow: without a character the page stays open.
  if (!HasCharacters()) return;
  CloseWindow(false);
}

bool GUICreateCharacter::onClick(engine::GameObject* go) {
  if (!go) return false;
  const std::string& name = go->GetName();
  // Buttons are recognised by object name, so renaming one in the prefab disconnects it. An
  // unknown name returns false, which leaves the touch unhandled.
  if (name == "OnClickWarrior") OnClickWarrior();
  else if (name == "OnClickMagician") OnClickMagician();
  else if (name == "OnClickAssassin") OnClickAssassin();
  else if (name == "OnClickSkillOne") OnClickSkillOne();
  else if (name == "OnClickSkillTwo") OnClickSkillTwo();
  else if (name == "OnClickSkillThree") OnClickSkillThree();
  else if (name == "CreateCharacter") CreateCharacter();
  else if (name == "Back") Back();
  else return false;
  return true;
}

void GUICreateCharacter::onUpdate() {
  GUIWndBase::onUpdate();
  engine::GameObject* model = GetCurrentPlayer();
  // Runs every frame, also without a model, in which case the turner receives a null transform.
  m_Turner.Update(model ? model->transform() : nullptr, engine::Time::deltaTime());
}

bool GUICreateCharacter::onDragStart(engine::GameObject* go) {
  // A return still pending from the drag before is kept.
  return m_Turner.DragStartOn(go, kBackgroundName, GetCurrentPlayer(), false);
}

bool GUICreateCharacter::onDrag(engine::GameObject* go, engine::Vector2 delta) {
  // Only the sideways part of the drag is passed on: a delta of (12, -5) hands over 12.
  return m_Turner.DragOn(go, kBackgroundName, GetCurrentPlayer(), delta.x);
}

bool GUICreateCharacter::onDragEnd(engine::GameObject* go) { return m_Turner.DragEndOn(go, kBackgroundName); }
