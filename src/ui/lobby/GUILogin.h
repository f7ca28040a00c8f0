#pragma once
// The login page. Its one state is whether a touch may start the sign-in:
//   waiting for a touch --OnLoginTouch--> signing in (EnterHub runs)
//   signing in --SetAllowedTouchEvent--> waiting for a touch
//   any --OnGameServerLoginAgain--> signing in (the web login is sent again)
//   any --OnDuplicationLogin--> the duplicate-login wait (a web login after 5 s)
// The launcher passes the sign-in chain's outcomes on; the page changes only its
// own objects and starts the logins. In developer-tools builds it also carries
// the developer login panel (hidden when the page is made).

#include <boost/describe/class.hpp>

#include "engine/GameObject.h"
#include "ui/lobby/GUIBIBase.h"

class GDuplicationWaitDialog;
class GUIDebugInput;

class GUILogin : public GUIBIBase {
 public:
  void Awake() override;

  // Bound to the touch-to-start prompt.
  void OnLoginTouch();
  void SetAllowedTouchEvent();
  void OnGameServerLoginAgain();
  void OnDuplicationLogin();

  bool IsPlayTouch() const { return m_bPlayTouch; }
  GUIDebugInput* DebugInput() const;

  engine::Ref<engine::GameObject> m_TouchPlay;
  engine::Ref<engine::GameObject> m_LoginMessage;
  engine::Ref<GDuplicationWaitDialog> m_DuplicationWaitDialog;
  BOOST_DESCRIBE_CLASS(GUILogin, (), (m_TouchPlay, m_LoginMessage, m_DuplicationWaitDialog), (), ())

 private:
  void ShowSigningIn();
  void SetDialogActive(bool active);

  bool m_bPlayTouch = true;
  engine::Ref<engine::GameObject> m_DebugInputObject;
};
