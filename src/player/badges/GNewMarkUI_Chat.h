/*
 * Limits the base badge question to infos of the chat class.
 */
#pragma once
// The chat badge.

#include "player/badges/GNewMarkUI.h"

class GNewMarkUI_Chat : public GNewMarkUI {
 protected:
  bool Answer(GNewMarkInfo& info, bool& show) override;
};
