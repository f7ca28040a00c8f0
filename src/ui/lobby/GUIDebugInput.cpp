/*
 * Builds the developer login panel from bare objects and logs a typed account id in. The input
 * field writes into the label, and both the restore at wake-up and the login read that label, so
 * the two must stay linked. The user data's LoginWait flag guards against a second request: it is
 * cleared when the panel wakes and set just before a request goes out. Without
 * CLIENT_DEVELOPER_TOOLS the methods have empty bodies.
 */
#include "ui/lobby/GUIDebugInput.h"

#if CLIENT_DEVELOPER_TOOLS

#include "core/GLog.h"
#include "engine/PlayerPrefs.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "net/GConnectStatus.h"
#include "net/GTCPSender.h"
#include "net/KavraEngine.h"
#include "net/protocol/records/AuthMessages.h"
#include "player/GUserDataMgr.h"
#include "startup/GLauncherGameMgr.h"

GUIDebugInput* GUIDebugInput::Create(engine::GameObject* parent) {
  engine::GameObject* root = engine::GameObject::Create("DebugInput", parent ? parent->transform() : nullptr);
  // The root is left inactive on return, and FadeIn only switches children on, so the root itself
  // has to be activated elsewhere before the panel can show.
  root->SetActive(false);
  engine::GameObject* id = engine::GameObject::Create("IDText", root->transform());
  auto* label = id->AddComponent<engine::Label>();
  engine::GameObject* input = engine::GameObject::Create("InputText", root->transform());
  auto* field = input->AddComponent<engine::InputField>();
  field->label.Reset(label);
  auto* panel = root->AddComponent<GUIDebugInput>();
  panel->IDText.Reset(label);
  panel->InputText.Reset(field);
  panel->m_AutoJoinBtn.Reset(engine::GameObject::Create("AutoJoin", root->transform()));
  panel->m_btnBattleTutorial.Reset(engine::GameObject::Create("BattleTutorial", root->transform()));
  // Has to run after the references above are set, because it fills the label and hides both
  // buttons through them.
  panel->Awake();
  return panel;
}

void GUIDebugInput::Awake() {
  if (GUserDataMgr* user = GUserDataMgr::Get()) user->LoginWait = false;
  if (!IDText.Get()) GLog::LogWarning("GUIDebugInput - IDText is null");
  if (!InputText.Get()) GLog::LogWarning("GUIDebugInput - InputText is null");
  if (engine::Label* label = IDText.Get())
    label->SetText(engine::PlayerPrefs::HasKey(kUserIdKey) ? engine::PlayerPrefs::GetString(kUserIdKey) : "");
  if (engine::GameObject* b = m_AutoJoinBtn.Get()) b->SetActive(false);
  if (engine::GameObject* b = m_btnBattleTutorial.Get()) b->SetActive(false);
}

// Nothing is blended here: the field and both buttons switch on at once, and the id label is left
// alone.
void GUIDebugInput::FadeIn() {
  if (engine::InputField* f = InputText.Get()) f->gameObject()->SetActive(true);
  if (engine::GameObject* b = m_AutoJoinBtn.Get()) b->SetActive(true);
  if (engine::GameObject* b = m_btnBattleTutorial.Get()) b->SetActive(true);
}

void GUIDebugInput::FadeOut() {
  if (engine::InputField* f = InputText.Get()) f->gameObject()->SetActive(false);
  if (engine::GameObject* b = m_AutoJoinBtn.Get()) b->SetActive(false);
  if (engine::GameObject* b = m_btnBattleTutorial.Get()) b->SetActive(false);
}

void GUIDebugInput::OnLoginTouch() {
  GUserDataMgr* user = GUserDataMgr::Get();
  if (user && user->LoginWait) return;
  engine::Label* label = IDText.Get();
  const std::string id = label ? label->text() : std::string();
  if (id.empty()) {
    if (user) user->LoginWait = false;
    if (GLauncherGameMgr* launcher = GLauncherGameMgr::Get())
      launcher->Show(MessageBoxType::Only_OK, "메세지", "아이디를 입력해주세요", [] {}, {});
    if (engine::PlayerPrefs::HasKey(kMyIdKey)) {
      GLog::Log("MY_ID Set String");
      if (label) label->SetText(engine::PlayerPrefs::GetString(kUserIdKey));
    }
    return;
  }
  // This test comes before LoginWait is set, so leaving here does not block later touches.
  if (KavraEngine* e = KavraEngine::Current(); e && e->IsConnected()) return;
  if (user) user->LoginWait = true;
  NDAuth auth;
  auth.Id = id;
  GTCPSender::WebLogin(auth);
  if (engine::InputField* field = InputText.Get()) engine::PlayerPrefs::SetString(kUserIdKey, field->value());
  GConnectStatus::Current().LoginID = id;
}

#else

// Callers must expect null in builds without the developer tools.
GUIDebugInput* GUIDebugInput::Create(engine::GameObject*) { return nullptr; }
void GUIDebugInput::Awake() {}
void GUIDebugInput::FadeIn() {}
void GUIDebugInput::FadeOut() {}
void GUIDebugInput::OnLoginTouch() {}

#endif
