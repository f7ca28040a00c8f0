/*
 * Limits the base badge question to infos of the guild class.
 */
#pragma once
// The guild badge.

#include "player/badges/GNewMarkUI.h"

class GNewMarkUI_Guild : public GNewMarkUI {
 protected:
  bool Answer(GNewMarkInfo& info, bool& show) override;
};
