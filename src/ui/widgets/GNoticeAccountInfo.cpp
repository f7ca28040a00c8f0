/*
 * Starts the account notice with a completion callback from CompleteLater, and switches its alpha
 * between 1 and 0 on enable and disable.
 */
#include "ui/widgets/GNoticeAccountInfo.h"

#include "core/GSeams.h"

void GNoticeAccountInfo::Begin() {
  GSeams::CommonWidgets().ShowAccountInfo(CompleteLater());
}

void GNoticeAccountInfo::OnEnable() { GSeams::CommonWidgets().SetAccountInfoAlpha(1.0f); }

void GNoticeAccountInfo::OnDisable() { GSeams::CommonWidgets().SetAccountInfoAlpha(0.0f); }
