#pragma once
// The duel request window's shell (its content is the social windows' duel
// request part), opened by Begin on the other player's NDPlayerDetail. It sits in the
// top bar while shown; the back key closes it.

#include "ui/framework/GUIWindowBase.h"

struct NDPlayerDetail;

class GUIWindowPvpMode : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Mode_Pvp";
  // The typed show: the duel request to the other player.
  void Begin(const NDPlayerDetail& enemy);
  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  bool onBack() override;
};
