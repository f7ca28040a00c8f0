#include "ui/lobby/LobbyComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "net/GDuplicationWaitDialog.h"
#include "ui/lobby/GAutoBattleJoinWindow.h"
#include "ui/lobby/GUIBIBase.h"
#include "ui/lobby/GUILoading.h"
#include "ui/lobby/GUILoadingBase.h"
#include "ui/lobby/GUILoadingPageCard.h"
#include "ui/lobby/GUILoadingPagePvPMode.h"
#include "ui/lobby/GUILoadingPageScenario.h"
#include "ui/lobby/GUILoadingPageTip.h"
#include "ui/lobby/GUICharSelectSlot.h"
#include "ui/lobby/GUICreateCharacter.h"
#include "ui/lobby/GUIPreProcess.h"
#include "ui/widgets/GUIDoubleSprBtn.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/lobby/GUIDorlaBI.h"
#include "ui/lobby/GUIGoogleBI.h"
#include "ui/lobby/GUILogin.h"
#include "ui/lobby/GUILoginMessageBox.h"
#include "ui/lobby/GUIPatch.h"
#include "ui/lobby/GUIPatchFlipper.h"
#include "ui/lobby/GUITitle.h"
#include "ui/lobby/GUITouchPatch.h"
#include "ui/lobby/GUITulvoBI.h"

void RegisterLobbyComponentTypes() {
  // Start-up pages.
  engine::RegisterComponent<GUIBIBase>("GUIBIBase");
  engine::RegisterComponent<GUIDorlaBI>("GUIDorlaBI").Base("GUIBIBase");
  engine::RegisterComponent<GUITulvoBI>("GUITulvoBI").Base("GUIBIBase");
  engine::RegisterComponent<GUIGoogleBI>("GUIGoogleBI").Base("GUIBIBase");
  engine::RegisterComponent<GUITitle>("GUITitle").Base("GUIBIBase");
  engine::RegisterComponent<GUIPatch>("GUIPatch").Base("GUIBIBase");
  engine::RegisterComponent<GUITouchPatch>("GUITouchPatch").Base("GUIBIBase").Method("OnPatchTouch",
                                                                                    &GUITouchPatch::OnPatchTouch);
  engine::RegisterComponent<GUILogin>("GUILogin").Base("GUIBIBase").Method("OnLoginTouch", &GUILogin::OnLoginTouch);
  engine::RegisterComponent<GUILoginMessageBox>("GUILoginMessageBox")
      .Method("OnlyOK", &GUILoginMessageBox::OnlyOK)
      .Method("OK", &GUILoginMessageBox::OK)
      .Method("Cancel", &GUILoginMessageBox::Cancel);
  engine::RegisterComponent<GUIPatchFlipper>("GUIPatchFlipper").Base("GUIFlipper");

  // Character selection and creation.
  engine::RegisterComponent<GUIPreProcess>("GUIPreProcess").Base("GUIWndBase");
  engine::RegisterComponent<GUICharSelectSlot>("GUICharSelectSlot").Base("GUIWndBase");
  engine::RegisterComponent<GUICreateCharacter>("GUICreateCharacter").Base("GUIWndBase");

  // Loading pages.
  engine::RegisterComponent<GUILoading>("GUILoading");
  engine::RegisterComponent<GUILoadingBase>("GUILoadingBase").Base("GUIWndBase");
  engine::RegisterComponent<GUILoadingPageTip>("GUILoadingPageTip").Base("GUILoadingBase");
  engine::RegisterComponent<GUILoadingPageScenario>("GUILoadingPageScenario").Base("GUILoadingBase");
  engine::RegisterComponent<GUILoadingPageCard>("GUILoadingPageCard").Base("GUILoadingBase");
  engine::RegisterComponent<GUILoadingPageCardEx>("GUILoadingPageCardEx").Base("GUILoadingBase");
  engine::RegisterComponent<GUILoadingPageCardAwaken>("GUILoadingPageCardAwaken").Base("GUILoadingBase");
  engine::RegisterComponent<GUILoadingPagePvPMode>("GUILoadingPagePvPMode").Base("GUILoadingBase");
  engine::RegisterComponent<GUILoadingPageArena>("GUILoadingPageArena").Base("GUILoadingPagePvPMode");
  // The reconnection window's body.
  engine::RegisterComponent<GAutoBattleJoinWnd>("GAutoBattleJoinWnd").Base("GUIWndBase");
}
