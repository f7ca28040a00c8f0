#pragma once
// A character drawn inside a window.

#include "presentation/shader/GShaderProperty_Keyword.h"

class GShaderProperty_ForUI : public GShaderProperty_Keyword {
 protected:
  const char* Keyword() const override { return "FOR_UI_ON"; }
};
