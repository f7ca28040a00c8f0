#pragma once
// The guild's kavra page: it closes again as soon as it is shown.

#include "ui/social/guild/GUIGuildSub_Base.h"

class GUIGGuildInfoKavra : public GUIGuildSub_Base {
 public:
  void Show(const ObjectArray& param) override {
    GUIGuildSub_Base::Show(param);
    Close();
  }
  void Close() override { GUIGuildSub_Base::Close(); }
};
