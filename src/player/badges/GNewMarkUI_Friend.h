/*
 * Limits the base badge question to infos of the friend class.
 */
#pragma once
// The friend badge.

#include "player/badges/GNewMarkUI.h"

class GNewMarkUI_Friend : public GNewMarkUI {
 protected:
  bool Answer(GNewMarkInfo& info, bool& show) override;
};
