#pragma once
// The message-box service's presenter on the window manager: the open box
// window while one is open, else a new GUIMsgBox shown on top.

#include "core/GMessageBoxPresenter.h"
#include "engine/Component.h"

class GUIMsgBox;

class GUIMsgBoxPresenter : public GMessageBoxPresenter {
 public:
  GMessageBoxWindow* LoadAndShow() override;

 private:
  engine::Ref<GUIMsgBox> m_Open;
};
