/*
 * Boots the client from the launcher scene and then shows one start-up panel at a time. Awake
 * hides the panels and, when the network is reachable, goes on to Gamelaunched, which initialises
 * the managers and asks for the Login mode. Later calls to Change move from panel to panel, while
 * CurrentBI and m_CurrentPreprocessType remember what is up. Fades and messages go through
 * GStartupWindows; when one of its launcher fade calls returns false, the panel object is switched
 * on or off directly instead.
 */
#include "startup/GLauncherGameMgr.h"

#include "account/GDPCtrl.h"
#include "account/GTapjoyMgr.h"
#include "core/GGameSetting.h"
#include "core/GSeams.h"
#include "engine/Application.h"
#include "engine/Handheld.h"
#include "engine/SoftKeyboard.h"
#include "engine/render/Shader.h"
#include "net/GAlertMessageBoxMgr.h"
#include "startup/GAssetBundleInfo.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GMainModeMgr.h"
#include "startup/GModeStartMgr.h"
#include "startup/GPreProcessCtrl.h"
#include "startup/GStartupWindows.h"
#include "presentation/camera/GGameCameraManager.h"

// The cached launcher is used only while it is not being destroyed. Otherwise the scenes are
// searched and the cache takes the result, even a null one, so a failed search is simply repeated
// on the next call.
GLauncherGameMgr* GLauncherGameMgr::Get() {
  if (GLauncherGameMgr* cached = _instance.Get(); cached && !cached->IsDestroying()) return cached;
  GLauncherGameMgr* found = nullptr;
  for (GLauncherGameMgr* launcher : engine::GameObject::FindObjectsOfType<GLauncherGameMgr>(true))
    if (!launcher->IsDestroying() && !launcher->gameObject()->IsDestroying()) {
      found = launcher;
      break;
    }
  _instance.Reset(found);
  return found;
}

void GLauncherGameMgr::Awake() {
  // Replaces the cached launcher without a check, so after a scene reload the new object takes
  // over before anyone has to search for it.
  _instance.Reset(this);
  // Panels that are not set are skipped. m_MessageBox is not in this list, so its active state is
  // left as it is.
  for (auto* panel : {&m_GoogleBI, &m_TulvoBI, &m_DorlaBI, &m_Title, &m_Login, &m_Patch})
    if (engine::GameObject* go = panel->Get()) go->SetActive(false);
  // White until the title.
  if (engine::Camera* camera = m_Camera.Get()) camera->backgroundColor = engine::Color::white();
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    // The alert's callback can run after this launcher is gone, so it looks the object up again
    // through the Ref. Both branches end in Application::Quit.
    engine::Ref<GLauncherGameMgr> self(this);
    GAlertMessageBoxMgr::Get()->Show(MessageBoxType::Only_OK, kMessageTitle, kNoNetworkText, [self] {
      if (GLauncherGameMgr* launcher = self.Get()) launcher->ResultOK();
      else engine::Application::Quit();
    });
    // Leaving here keeps Gamelaunched from running, so an offline start initialises none of its
    // managers and never asks for the Login mode.
    return;
  }
  Gamelaunched();
}

void GLauncherGameMgr::OnEnable() {
  // The launcher's own object identifies this request; OnDisable passes the same object to take it
  // back, so the two calls must stay paired.
  if (GGameCameraManager::IsSafe()) GGameCameraManager::Get()->SetEnableCamera(false, gameObject(), kCameraOrder);
}

void GLauncherGameMgr::OnDisable() {
  if (GGameCameraManager::IsSafe()) GGameCameraManager::Get()->RestoreCameraStete(gameObject());
}

void GLauncherGameMgr::Gamelaunched() {
  // The flag belongs to the game settings and not to this object, so it survives a scene reload: a
  // second launcher returns here and does not ask for the Login mode again.
  if (GGameSetting::Current().m_bInitialization) return;
  GTapjoyMgr::Get()->Connect();
  PreLoadShader();
  engine::Handheld::SetActivityIndicatorStyle(engine::AndroidActivityIndicatorStyle::Small);
  GGameSetting::LoadGameSetting();
  // The bundle info is looked up on the launcher's own object; without that component this step is
  // skipped and the start goes on.
  if (auto* info = gameObject()->GetComponent<GAssetBundleInfo>()) info->Init();
  AssetBundles::GAssetBundleMgr::Get()->InitVersionInfoDownloadURL();
  GDPCtrl::Get()->Init();
  GPreProcessCtrl::Get()->Init();
  engine::SoftKeyboard::Install();
  GDPCtrl::Get()->OnExec(eDPClassType::PushInit);
  // With no mode current yet, ChangeMode calls the state machine straight away without a loading
  // page, so Login is requested before GModeStartMgr::Init runs. The false becomes the mode's
  // custom data.
  GMainModeMgr::Get()->ChangeMode(eModeType::Login, false);
  GModeStartMgr::Get()->Init();
}

void GLauncherGameMgr::PreLoadShader() {
  // The headless renderer compiles no shader variants, so there is nothing to
  // warm up; the global values the shaders read are set as on a device.
  engine::Shader::SetGlobalFloat("_LowCalcMaxDistance", 20.0f);
  engine::Shader::SetGlobalFloat("_AdumbrateWorld", 1.0f);
}

engine::GameObject* GLauncherGameMgr::GetPanel(ePreprocessType type) const {
  switch (type) {
    case ePreprocessType::Google: return m_GoogleBI.Get();
    case ePreprocessType::Dorla: return m_DorlaBI.Get();
    case ePreprocessType::Tulvo: return m_TulvoBI.Get();
    case ePreprocessType::Title: return m_Title.Get();
    case ePreprocessType::Login: return m_Login.Get();
    case ePreprocessType::Patch: return m_Patch.Get();
    // None, Intro and Max have no panel.
    default: return nullptr;
  }
}

void GLauncherGameMgr::Change(ePreprocessType type, bool arg) {
  // A panel without its page component is only shown or hidden.
  GStartupWindows& pages = GStartupWindows::Get();
  // The fade-out needs the type of the page that is leaving, so m_CurrentPreprocessType may only
  // be overwritten after this step.
  if (engine::GameObject* shown = CurrentBI.Get())
    if (!pages.FadeOutLauncherPage(m_CurrentPreprocessType)) shown->SetActive(false);
  // Cleared before the look-up, so a type without a panel, such as Intro, is still recorded as
  // current while GetCurrentBI returns null.
  CurrentBI.Reset();
  m_CurrentPreprocessType = type;
  // Happens even when no title panel is set. Later pages keep the black background, since only
  // Awake sets it to white.
  if (type == ePreprocessType::Title)
    if (engine::Camera* camera = m_Camera.Get()) camera->backgroundColor = engine::Color::black();
  engine::GameObject* panel = GetPanel(type);
  if (!panel) return;
  CurrentBI.Reset(panel);
  if (!pages.FadeInLauncherPage(type, arg)) panel->SetActive(true);
  if (s_OnPanelShown) s_OnPanelShown(panel, arg);
}

void GLauncherGameMgr::Show(MessageBoxType type, const std::string& subject, const std::string& value,
                            std::function<void()> confirmButton, std::function<void()> cancelButton) {
  GStartupWindows::Get().ShowLauncherMessage({.type = type,
                                              .subject = subject,
                                              .value = value,
                                              .confirm = std::move(confirmButton),
                                              .cancel = std::move(cancelButton)});
}

void GLauncherGameMgr::UpdatePatchFileName(const std::string& fileName) {
  // A file name that arrives while another page is current is dropped and not kept for later.
  if (m_CurrentPreprocessType != ePreprocessType::Patch) return;
  GStartupWindows::Get().ShowPatchFileName(fileName);
}

void GLauncherGameMgr::SetAllowedTouchEvent() {
  GStartupWindows::Get().AllowLoginTouch();
}

void GLauncherGameMgr::DuplicationLogin() {
  GStartupWindows::Get().ShowDuplicateLogin();
}

bool GLauncherGameMgr::GameServerLoginAgain() { return GStartupWindows::Get().LoginAgain(); }

void GLauncherGameMgr::ResultOK() { engine::Application::Quit(); }
