/*
 * Limits the base badge question to infos of the mail class.
 */
#pragma once
// The mail badge.

#include "player/badges/GNewMarkUI.h"

class GNewMarkUI_Mail : public GNewMarkUI {
 protected:
  bool Answer(GNewMarkInfo& info, bool& show) override;
};
