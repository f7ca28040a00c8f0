#pragma once
// The top bar's option menu (template "OF_TopBar_Option", top layer). The
// index of a clicked button among its part's buttons selects the action:
//   0 and 4: the content-not-ready notice; 1: the general attendance window;
//   2: the publisher's notice; 3: the logout question (OK sends GAME_LOGOUT);
//   5: the game options.
// The windows it opens are attached to it. While it shows, the bar's option
// button shows its inactive sprite. It closes when the focus moves to an
// object outside it and its linked windows, and on the back key.

#include "ui/framework/GUIWindowBase.h"

class GUITopBar_Option;

class GUITopBarOptionWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "OF_TopBar_Option";

  engine::Ref<GUITopBar_Option> m_Top;

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  bool onClick(engine::GameObject* go) override;
  bool onSelect(engine::GameObject* go, bool bSelect) override;
  bool onBack() override;

 private:
  static void SetBarOptionSpr(bool isOn);
};
