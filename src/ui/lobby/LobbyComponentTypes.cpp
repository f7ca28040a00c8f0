/*
 * Fills the engine's component registry with the lobby's types in one function. Each entry pairs a
 * C++ class with a string name; Base adds the name of its base type, and Method binds a string
 * name to a member function. The names are plain literals that the compiler does not compare with
 * the classes, so renaming a class leaves its registered name as it was. Where a base is itself
 * registered here, its entry stands before the types that name it.
 */
#include "ui/lobby/LobbyComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "net/GDuplicationWaitDialog.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "ui/lobby/GAutoBattleJoinWindow.h"
#include "ui/lobby/GUIAVIPlayer.h"
#include "ui/lobby/monsterbook/GUIInfo_LevelScoreTap.h"
#include "ui/lobby/monsterbook/GUIInfo_MonsterBookDictionary.h"
#include "ui/lobby/monsterbook/GUIInfo_MonsterBookFieldTap.h"
#include "ui/lobby/monsterbook/GUIInfo_MonsterBookSlot.h"
#include "ui/lobby/monsterbook/GUIInfo_MonsterBookView.h"
#include "ui/lobby/GUIBIBase.h"
#include "ui/lobby/GUIWndPreprocess.h"
#include "ui/lobby/GUIWndCreateCharacter.h"
#include "ui/lobby/AccessButtonsType.h"
#include "ui/lobby/GFPSDisplay.h"
#include "ui/lobby/options/GUIGameDisplay.h"
#include "ui/lobby/GUIGameInfo.h"
#include "ui/lobby/options/GUIGameLanguage.h"
#include "ui/lobby/options/GUIGameOption.h"
#include "ui/lobby/options/GUIGamePlay.h"
#include "ui/lobby/options/GUIGameSound.h"
#include "ui/lobby/GUILeaveMember.h"
#include "ui/lobby/loading/GUILoading.h"
#include "ui/lobby/loading/GUILoadingBase.h"
#include "ui/lobby/loading/GUILoadingPageCard.h"
#include "ui/lobby/loading/GUILoadingPagePvPMode.h"
#include "ui/lobby/loading/GUILoadingPageScenario.h"
#include "ui/lobby/loading/GUILoadingPageTip.h"
#include "ui/lobby/GUICharSelectSlot.h"
#include "ui/lobby/GUICreateCharacter.h"
#include "ui/lobby/GUIPreProcess.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/tabs/GUIMenuTapChange_Manager.h"
#include "ui/widgets/GUIMultiLabel.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/lobby/GUIDorlaBI.h"
#include "ui/lobby/GUIGoogleBI.h"
#include "ui/lobby/GUILogin.h"
#include "ui/lobby/GUILoginMessageBox.h"
#include "ui/widgets/button/GUIMainOptionToggle.h"
#include "engine/widgets/Label.h"
#include "ui/lobby/GUIPatch.h"
#include "ui/lobby/GUIPatchFlipper.h"
#include "ui/lobby/GUITitle.h"
#include "ui/lobby/GUITouchPatch.h"
#include "ui/lobby/GUITulvoBI.h"
#include "ui/lobby/monsterbook/GInfoMonsterBookWindow.h"
#include "ui/lobby/GUIAVIPlayerWindow.h"
#include "ui/lobby/options/GUIGameOptionWindow.h"
#include "ui/lobby/GUILeaveMemberWindow.h"
#include "ui/lobby/loading/GUILoadingWindow.h"
#include "ui/lobby/GUICommand.h"
#include "ui/lobby/loading/GUIWndArenaLoading.h"
#include "ui/lobby/loading/GUIWndCardLoading.h"
#include "ui/lobby/loading/GUIWndCardLoadingAwaken.h"
#include "ui/lobby/loading/GUIWndCardLoadingEx.h"
#include "ui/lobby/loading/GUIWndPvPModeLoading.h"
#include "ui/lobby/loading/GUIWndScenarioLoading.h"
#include "ui/lobby/loading/GUIWndTipLoading.h"

// A new lobby window that is to be opened by its class name needs an entry of its own in the last
// group.
void RegisterLobbyComponentTypes() {
  // The shortcut verbs the window manager carries (LobbyHooks).
  engine::RegisterComponent<GUICommand>("GUICommand");
  // Start-up pages.
  engine::RegisterComponent<GUIBIBase>("GUIBIBase");
  // This page and the start-up pages after it name GUIBIBase, so its entry comes first.
  engine::RegisterComponent<GUIDorlaBI>("GUIDorlaBI").Base("GUIBIBase");
  // The class adds no fields or handlers, just the FadeOut override, so the base name is all there
  // is to register.
  engine::RegisterComponent<GUITulvoBI>("GUITulvoBI").Base("GUIBIBase");
  engine::RegisterComponent<GUIGoogleBI>("GUIGoogleBI").Base("GUIBIBase");
  engine::RegisterComponent<GUITitle>("GUITitle").Base("GUIBIBase");
  engine::RegisterComponent<GUIPatch>("GUIPatch").Base("GUIBIBase");
  // The handler's address is taken from outside the class, so OnPatchTouch has to stay public.
  engine::RegisterComponent<GUITouchPatch>("GUITouchPatch").Base("GUIBIBase").Method("OnPatchTouch",
                                                                                    &GUITouchPatch::OnPatchTouch);
  // Bound like the patch touch: one handler on top of the GUIBIBase base.
  engine::RegisterComponent<GUILogin>("GUILogin").Base("GUIBIBase").Method("OnLoginTouch", &GUILogin::OnLoginTouch);
  // The message box names no base. OnlyOK and OK are separate handlers with separate names, so one
  // cannot stand in for the other.
  engine::RegisterComponent<GUILoginMessageBox>("GUILoginMessageBox")
      .Method("OnlyOK", &GUILoginMessageBox::OnlyOK)
      .Method("OK", &GUILoginMessageBox::OK)
      .Method("Cancel", &GUILoginMessageBox::Cancel);
  // The flipper derives from GUIFlipper and not from GUIBIBase like the pages above; that base is
  // not among the types registered here.
  engine::RegisterComponent<GUIPatchFlipper>("GUIPatchFlipper").Base("GUIFlipper");

  // Character selection and creation.
  engine::RegisterComponent<GUIWndPreprocess>("GUIWndPreprocess");
  // The window alone; its content part GUICreateCharacter has a separate entry below.
  engine::RegisterComponent<GUIWndCreateCharacter>("GUIWndCreateCharacter");
  // The part that GUIWndPreprocess finds with GetChildWnd. Its name has a capital P in the middle
  // where the window's name has a small one, and the string keeps that spelling.
  engine::RegisterComponent<GUIPreProcess>("GUIPreProcess").Base("GUIWndBase");
  engine::RegisterComponent<GUICharSelectSlot>("GUICharSelectSlot").Base("GUIWndBase");
  // The part that GUIWndCreateCharacter looks up in onInitialize, and again when the server's
  // reply arrives before it was found.
  engine::RegisterComponent<GUICreateCharacter>("GUICreateCharacter").Base("GUIWndBase");

  // Loading pages.
  engine::RegisterComponent<GUILoading>("GUILoading");
  // Has to precede the page types below: they name it as their base, the arena page by way of the
  // PvP page.
  engine::RegisterComponent<GUILoadingBase>("GUILoadingBase").Base("GUIWndBase");
  // The part inside GUIWndTipLoading, the window that WindowOf falls back to.
  engine::RegisterComponent<GUILoadingPageTip>("GUILoadingPageTip").Base("GUILoadingBase");
  engine::RegisterComponent<GUILoadingPageScenario>("GUILoadingPageScenario").Base("GUILoadingBase");
  engine::RegisterComponent<GUILoadingPageCard>("GUILoadingPageCard").Base("GUILoadingBase");
  engine::RegisterComponent<GUILoadingPageCardEx>("GUILoadingPageCardEx").Base("GUILoadingBase");
  engine::RegisterComponent<GUILoadingPageCardAwaken>("GUILoadingPageCardAwaken").Base("GUILoadingBase");
  // Serves both as a page of its own and as the base of the arena page in the next entry.
  engine::RegisterComponent<GUILoadingPagePvPMode>("GUILoadingPagePvPMode").Base("GUILoadingBase");
  // Two steps away from GUILoadingBase, so a change to the PvP page can alter the arena page as
  // well.
  engine::RegisterComponent<GUILoadingPageArena>("GUILoadingPageArena").Base("GUILoadingPagePvPMode");
  // Account withdrawal.
  engine::RegisterComponent<GUILeaveMember>("GUILeaveMember")
      .Base("GUIWndBase")
      .Method("OnInputLeaveOK", &GUILeaveMember::OnInputLeaveOK)
      .Method("OnInputLeaveCancel", &GUILeaveMember::OnInputLeaveCancel)
      .Method("OnClose", &GUILeaveMember::OnClose);
  // The options window and the device glue.
  engine::RegisterComponent<GUIGameOption>("GUIGameOption")
      .Base("GUIWndBase")
      .Method("OnDisplayBtn", &GUIGameOption::OnDisplayBtn)
      .Method("OnSoundBtn", &GUIGameOption::OnSoundBtn)
      .Method("OnPlayBtn", &GUIGameOption::OnPlayBtn)
      .Method("OnLanguageBtn", &GUIGameOption::OnLanguageBtn)
      .Method("OnInfoBtn", &GUIGameOption::OnInfoBtn)
      .Method("OnClose", &GUIGameOption::OnClose);
  using Display = GUIGameDisplay;
  // Every level and every on/off state has its own handler instead of one handler taking a value.
  // Display, frame rate and texture have three levels, the shader has four. The spelling
  // OnOhterPlayerSimple is that of the member function and the string repeats it, so whatever
  // refers to the handler by name needs the same spelling.
  engine::RegisterComponent<Display>("GUIGameDisplay")
      .Base("GUIWndBase")
      .Method("DisplayHigh", &Display::DisplayHigh)
      .Method("DisplayMiddle", &Display::DisplayMiddle)
      .Method("DisplayLow", &Display::DisplayLow)
      .Method("OnShadow", &Display::OnShadow)
      .Method("OffShadow", &Display::OffShadow)
      .Method("OnBloom", &Display::OnBloom)
      .Method("OffBloom", &Display::OffBloom)
      .Method("OnBlur", &Display::OnBlur)
      .Method("OffBlur", &Display::OffBlur)
      .Method("FrameRateHigh", &Display::FrameRateHigh)
      .Method("FrameRateMiddle", &Display::FrameRateMiddle)
      .Method("FrameRateLow", &Display::FrameRateLow)
      .Method("OnOhterPlayerSimple", &Display::OnOhterPlayerSimple)
      .Method("OffOhterPlayerSimple", &Display::OffOhterPlayerSimple)
      .Method("OnPowerSave", &Display::OnPowerSave)
      .Method("OffPowerSave", &Display::OffPowerSave)
      .Method("TextureHigh", &Display::TextureHigh)
      .Method("TextureMiddle", &Display::TextureMiddle)
      .Method("TextureLow", &Display::TextureLow)
      .Method("ShaderHigh", &Display::ShaderHigh)
      .Method("ShaderMiddle", &Display::ShaderMiddle)
      .Method("ShaderLow", &Display::ShaderLow)
      .Method("ShaderVeryLow", &Display::ShaderVeryLow)
      .Method("OnOk", &Display::OnOk);
  // The on/off handlers for music and effect sounds are bound on this part, not on GUIGameSound,
  // whose entry below has no handlers.
  engine::RegisterComponent<GUIGamePlay>("GUIGamePlay")
      .Base("GUIWndBase")
      .Method("OnBGMSound_On", &GUIGamePlay::OnBGMSound_On)
      .Method("OnBGMSound_Off", &GUIGamePlay::OnBGMSound_Off)
      .Method("OnEffectSound_On", &GUIGamePlay::OnEffectSound_On)
      .Method("OnEffectSound_Off", &GUIGamePlay::OnEffectSound_Off)
      .Method("OnVibe_On", &GUIGamePlay::OnVibe_On)
      .Method("OnVibe_Off", &GUIGamePlay::OnVibe_Off)
      .Method("OnPushSetting", &GUIGamePlay::OnPushSetting);
  // One handler for each language: another language needs both a new member function and a Method
  // line here.
  engine::RegisterComponent<GUIGameLanguage>("GUIGameLanguage")
      .Base("GUIWndBase")
      .Method("OnKorean", &GUIGameLanguage::OnKorean)
      .Method("OnEnglish", &GUIGameLanguage::OnEnglish)
      .Method("OnChinese", &GUIGameLanguage::OnChinese)
      .Method("OnGerman", &GUIGameLanguage::OnGerman)
      .Method("OnTurkish", &GUIGameLanguage::OnTurkish)
      .Method("OnVietnamese", &GUIGameLanguage::OnVietnamese);
  // The handlers are bound one by one, so dropping a line takes the name from that handler alone
  // and leaves the others working.
  engine::RegisterComponent<GUIGameInfo>("GUIGameInfo")
      .Base("GUIWndBase")
      .Method("OnServerChange", &GUIGameInfo::OnServerChange)
      .Method("OnAbandon", &GUIGameInfo::OnAbandon)
      .Method("OnLogout", &GUIGameInfo::OnLogout)
      .Method("OnCopyClipboard", &GUIGameInfo::OnCopyClipboard)
      .Method("OnAccountConnect", &GUIGameInfo::OnAccountConnect)
      .Method("OnCustomerCenter", &GUIGameInfo::OnCustomerCenter)
      .Method("OnHelp", &GUIGameInfo::OnHelp)
      .Method("OnBuyRevive", &GUIGameInfo::OnBuyRevive)
      .Method("OnFanBoard", &GUIGameInfo::OnFanBoard)
      .Method("OnCredit", &GUIGameInfo::OnCredit)
      .Method("OnPositionRefresh", &GUIGameInfo::OnPositionRefresh);
  engine::RegisterComponent<GUIGameSound>("GUIGameSound").Base("GUIWndBase");
  engine::RegisterComponent<GFPSDisplay>("GFPSDisplay").Base("GUIWndBase");
  // Names no base, unlike the options parts above.
  engine::RegisterComponent<AccessButtonsType>("AccessButtonsType");
  // The movie window's part.
  engine::RegisterComponent<GUIAVIPlayer>("GUIAVIPlayer").Base("GUIWndBase").Method("OnBtnClose", &GUIAVIPlayer::OnBtnClose);

  // The monster book.
  engine::RegisterComponent<GUIInfo_MonsterBookDictionary>("GUIInfo_MonsterBookDictionary").Base("GUIWndBase");
  using MV = GUIInfo_MonsterBookView;
  // The registered name is the full class name; the short alias exists in this function alone and
  // never reaches the registry.
  engine::RegisterComponent<MV>("GUIInfo_MonsterBookView")
      .Base("GUIWndBase")
      .Method("On_Search", &MV::On_Search)
      .Method("SearchAndEntry", &MV::SearchAndEntry)
      .Method("On_Battle", &MV::On_Battle)
      .Method("OnAcceptFailed", &MV::OnAcceptFailed);
  // A slot is an item of a scroll view, hence the base GUIScrollViewItemBase where the view itself
  // has GUIWndBase.
  engine::RegisterComponent<GUIInfo_MonsterBookSlot>("GUIInfo_MonsterBookSlot")
      .Base("GUIScrollViewItemBase")
      .Method("On_Click", &GUIInfo_MonsterBookSlot::On_Click);
  // This type and the next share the base GUIMenuTap_Base. The spelling "Tap" is part of the
  // registered names.
  engine::RegisterComponent<GUIInfo_MonsterBookFieldTap>("GUIInfo_MonsterBookFieldTap").Base("GUIMenuTap_Base");
  engine::RegisterComponent<GUIInfo_LevelScoreTap>("GUIInfo_LevelScoreTap").Base("GUIMenuTap_Base");

  // The reconnection window's body.
  engine::RegisterComponent<GAutoBattleJoinWnd>("GAutoBattleJoinWnd").Base("GUIWndBase");
  // The windows, by class name (GUIMgr::ShowUIByName opens each).
  engine::RegisterComponent<GAutoBattleJoinWindow>("GAutoBattleJoinWindow").Base("GUIWndBase");
  engine::RegisterComponent<GInfoMonsterBookWindow>("GInfoMonsterBookWindow").Base("GUIWndBase");
  // The close handler is bound on the part GUIAVIPlayer, not on this window.
  engine::RegisterComponent<GUIAVIPlayerWindow>("GUIAVIPlayerWindow").Base("GUIWndBase");
  // Here too the button handlers belong to the part, GUIGameOption, and the window has just its
  // name and base.
  engine::RegisterComponent<GUIGameOptionWindow>("GUIGameOptionWindow").Base("GUIWndBase");
  // The withdrawal handlers sit on GUILeaveMember in the same way.
  engine::RegisterComponent<GUILeaveMemberWindow>("GUILeaveMemberWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUILoadingWindow>("GUILoadingWindow").Base("GUIWndBase");
  // From here down the names equal the strings that GLoadingPageFactory returns and compares, so a
  // renamed loading window has to be changed in both places.
  engine::RegisterComponent<GUIWndArenaLoading>("GUIWndArenaLoading").Base("GUIWndBase");
  // The factory picks this window for draws 0 to 3.
  engine::RegisterComponent<GUIWndCardLoading>("GUIWndCardLoading").Base("GUIWndBase");
  // Picked for draws 7 to 9.
  engine::RegisterComponent<GUIWndCardLoadingAwaken>("GUIWndCardLoadingAwaken").Base("GUIWndBase");
  // Picked for draws 4 to 6, the middle band.
  engine::RegisterComponent<GUIWndCardLoadingEx>("GUIWndCardLoadingEx").Base("GUIWndBase");
  engine::RegisterComponent<GUIWndPvPModeLoading>("GUIWndPvPModeLoading").Base("GUIWndBase");
  engine::RegisterComponent<GUIWndScenarioLoading>("GUIWndScenarioLoading").Base("GUIWndBase");
  // Also the window for a loading type that WindowOf has no case for.
  engine::RegisterComponent<GUIWndTipLoading>("GUIWndTipLoading").Base("GUIWndBase");
}
