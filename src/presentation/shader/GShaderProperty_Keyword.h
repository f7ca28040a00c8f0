#pragma once
// The looks that switch one keyword on every material: drawn inside a window
// ("FOR_UI_ON", GShaderProperty_ForUI) and lit for the lobby ("LOBBY_ON",
// GShaderProperty_LobbyCharacter). Payload: bool (on); the default is off.

#include "presentation/shader/GShaderPropertyBase.h"

class GShaderProperty_Keyword : public GShaderPropertyBase {
 public:
  void SetData(const Renderers& renderers, const Materials& materials, const std::any& info) override;
  void ApplyData(const Renderers& renderers, const Materials& materials) override;
  void SetDefaultValue(const Renderers& renderers, const Materials& materials) override;

  bool m_IsEnable = false;

 protected:
  virtual const char* Keyword() const = 0;
};
