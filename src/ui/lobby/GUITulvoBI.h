#pragma once
// The studio's brand intro: it fades in like every page and is hidden at once.

#include "ui/lobby/GUIBIBase.h"

class GUITulvoBI : public GUIBIBase {
 public:
  void FadeOut() override;
};
