#pragma once
// The launcher scene's component ("LauncherGame"): it holds the start-up panels
// (the brand intros, the title, the login panel, the patch panel) and the
// start-up message box, checks that the device is online when the scene starts,
// and runs the client's one-time initialisation before the Login mode.
//
// Get finds the launcher in the loaded scenes when its cached instance is gone,
// so after the scene is loaded again (a logout) the new object is found. The
// steps of Gamelaunched run once per process (they stop at once after the game
// settings have been loaded); the network check runs every time the scene
// starts. Offline, only the "메세지" alert shows and its OK quits.
//
// The panels are scene objects carrying their page components (the interface's
// brand, title, login and patch pages and its message box), which the launcher
// drives through the start-up's windows (GStartupWindows); a panel that is not
// set is skipped, one without its page is only shown or hidden. While the
// launcher is active it keeps the game camera off (order 50). Main thread only.

#include <boost/describe/class.hpp>

#include <functional>
#include <string>

#include "core/GMessageBoxPresenter.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

class GLauncherGameMgr : public engine::Behaviour {
 public:
  enum class ePreprocessType : int32_t {
    None = 0,
    Google = 1,
    Dorla = 2,
    Tulvo = 3,
    Title = 4,
    Login = 5,
    Intro = 6,
    Patch = 7,
    Max = 8,
  };

  static constexpr const char* kSceneName = "LauncherGame";
  static constexpr const char* kMessageTitle = "메세지";
  static constexpr const char* kNoNetworkText = "네트워크에 연결된 상태가 아닙니다. 게임을 종료 합니다.";
  // The game camera stays off with this order while the launcher is active.
  static constexpr int kCameraOrder = 50;

  static GLauncherGameMgr* Get();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Change(ePreprocessType type, bool arg);
  void Show(MessageBoxType type, const std::string& subject, const std::string& value,
            std::function<void()> confirmButton, std::function<void()> cancelButton);
  void UpdatePatchFileName(const std::string& fileName);
  void SetAllowedTouchEvent();
  void DuplicationLogin();
  // False when there is no login panel to log in again.
  bool GameServerLoginAgain();
  void ResultOK();
  void Gamelaunched();
  void PreLoadShader();

  // Testing knob: told of every panel the launcher shows, with its argument.
  static inline std::function<void(engine::GameObject* panel, bool arg)> s_OnPanelShown;

  ePreprocessType GetCurrentPreprocessType() const { return m_CurrentPreprocessType; }
  // The panel of a page, none when it is not set.
  engine::GameObject* GetPanel(ePreprocessType type) const;
  engine::GameObject* GetCurrentBI() const { return CurrentBI.Get(); }

  engine::Ref<engine::Camera> m_Camera;
  engine::Ref<engine::GameObject> m_GoogleBI;
  engine::Ref<engine::GameObject> m_TulvoBI;
  engine::Ref<engine::GameObject> m_DorlaBI;
  engine::Ref<engine::GameObject> m_Title;
  engine::Ref<engine::GameObject> m_Login;
  engine::Ref<engine::GameObject> m_Patch;
  engine::Ref<engine::GameObject> m_MessageBox;
  BOOST_DESCRIBE_CLASS(GLauncherGameMgr, (),
                       (m_Camera, m_GoogleBI, m_TulvoBI, m_DorlaBI, m_Title, m_Login, m_Patch, m_MessageBox), (), ())

 private:
  static inline engine::Ref<GLauncherGameMgr> _instance;
  ePreprocessType m_CurrentPreprocessType = ePreprocessType::None;
  engine::Ref<engine::GameObject> CurrentBI;
};
