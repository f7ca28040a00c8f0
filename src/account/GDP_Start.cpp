/*
 * Init must come before both OnExec calls, which change nothing while no command is registered.
 */
#include "account/GDP_Start.h"

#include "account/GDPCtrl.h"

void GDP_Start::Start() {
  GDPCtrl* ctrl = GDPCtrl::Get();
  if (!ctrl) return;
  ctrl->Init();
  ctrl->OnExec(eDPClassType::PushInit);
  ctrl->OnExec(eDPClassType::EnterHub);
}
