#include "account/GDP_Notice.h"

#include "account/DPAccount.h"
#include "account/DPResult.h"
#include "core/GSeams.h"
#include "startup/eModeType.h"

void GDP_Notice::OnBegin(const std::any& arg1, const std::any& arg2) {
  GDPClassType::OnBegin(arg1, arg2);
  if (m_Account) m_Account->ShowNotice(Listener<IDPOnCloseListener>());
}

void GDP_Notice::OnClose(const DPCloseResult&) {
  if (GSeams::MainMode().GetCurrentMode() != eModeType::Login) return;
  GSeams::ModeStart().LoginModeStart();
  GSeams::ModeStart().StartTutorial();
}
