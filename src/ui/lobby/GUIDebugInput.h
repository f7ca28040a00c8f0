#pragma once
// The developer login panel of the login page (developer-tools builds only): a
// typed account id logs in over HTTP without the publisher's sign-in. The id
// typed last is kept in the preference "USER_ID".

#include "engine/GameObject.h"

namespace engine {
class InputField;
class Label;
}  // namespace engine

class GUIDebugInput : public engine::Behaviour {
 public:
  static constexpr const char* kUserIdKey = "USER_ID";
  static constexpr const char* kMyIdKey = "MY_ID";

  // Makes the panel (its id label, input field and two buttons) under `parent`.
  static GUIDebugInput* Create(engine::GameObject* parent);

  void Awake() override;
  void FadeIn();
  void FadeOut();
  void OnLoginTouch();
  void Auto_TestBattleFieldJoin() {}
  void OnBattleTutorial() {}
  void OnMessagResultOK() {}

  engine::Ref<engine::Label> IDText;
  engine::Ref<engine::InputField> InputText;
  engine::Ref<engine::GameObject> m_AutoJoinBtn;
  engine::Ref<engine::GameObject> m_btnBattleTutorial;
};
