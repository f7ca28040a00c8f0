/*
 * Sets the target index to 1 before the base initialises, then answers a click with an OK-only
 * message in two states and ignores it otherwise.
 */
#include "ui/widgets/attribute/GUIAttributeChangeNpc.h"

#include "masterdata/store/GUtil_MessageBox.h"

void GUIAttributeChangeNpc::onInitialize() {
  m_TargetIndex = 1;
  GUIStateMessenger::onInitialize();
}

void GUIAttributeChangeNpc::On_Click() {
  if (CurState() != Type_NpcState::State05 && CurState() != Type_NpcState::State06) return;
  if (GUtil_MessageBox* boxes = GUtil_MessageBox::Get())
    boxes->Show(MessageBoxType::Only_OK, "알림", "아직 상점기능이 오픈되지 않았습니다.(임시)");
}
