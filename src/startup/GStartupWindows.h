#pragma once
// GStartupWindows: what start-up, its modes and the launcher (startup/) ask of
// the interface's windows (the loading page, the mode's HUD and head-ups, the
// stage's name, the launcher's pages, the reconnection, the character
// windows, the content modes' windows), one operation per request, with described records for parameters; it never
// names a window's class. The interface layer implements it
// (ui/bind/GUIStartupWindows) and binds it at start-up (RegisterWidgetHooks).
// Its own bodies are the neutral default: they do nothing, its questions
// answer "no window", and the loading page's opening and closing go on at
// once, as they do when no page can be shown.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/GBoundInterface.h"
#include "core/GMessageBoxPresenter.h"
#include "startup/GLauncherGameMgr.h"

class GProgressPrint;
enum class eModeType : int32_t;  // startup/eModeType.h

// The stage title's banners, by the lines they show: one (the world field, a
// battle stage, a duel, the arena), the mode and the field (a training, a
// weekday dungeon), or the mode, the boss and its sub name (a raid).
enum class eStageTitle : int32_t { None, OneLine, TwoLines, ThreeLines };

// A title banner: its kind, the field type (a Type_Field value, which picks
// the banner's effects) and its lines in label order (a banner shows as many
// as it has labels).
struct StageTitleArgs {
  eStageTitle title = eStageTitle::None;
  int32_t fieldType = 0;
  std::string line1;
  std::string line2;
  std::string line3;
};
BOOST_DESCRIBE_STRUCT(StageTitleArgs, (), (title, fieldType, line1, line2, line3))

// The launcher's message box: its buttons, title and text, and what its
// buttons do.
struct LauncherMessageArgs {
  MessageBoxType type = MessageBoxType::None;
  std::string subject;
  std::string value;
  std::function<void()> confirm;
  std::function<void()> cancel;
};
BOOST_DESCRIBE_STRUCT(LauncherMessageArgs, (), (type, subject, value, confirm, cancel))

class GStartupWindows : public GBoundInterface<GStartupWindows> {
 public:
  virtual ~GStartupWindows() = default;

  // --- the loading page of a mode change
  // The page of the coming mode's loading kind; `onShown` runs once it is up
  // (at once when no page can be shown).
  virtual void ShowLoadingPage(std::function<void()> onShown) {
    if (onShown) onShown();
  }
  // The page fades out; `onClosed` runs before its window closes (at once
  // without a page).
  virtual void CloseLoadingPage(std::function<void()> onClosed) {
    if (onClosed) onClosed();
  }
  // The printer of the page's share that the new mode's loading fills.
  virtual std::shared_ptr<GProgressPrint> LoadingPageProgress() { return nullptr; }
  // The old mode has ended: the page's share for it is full.
  virtual void FillLoadingPageEnd() {}
  // Both of the page's shares back to empty.
  virtual void ResetLoadingPage() {}

  // --- the mode's HUD and head-ups
  // The HUD of the mode is made ahead of its show.
  virtual void LoadHud(eModeType /*mode*/) {}
  // The mode's own HUD ends (the mode being entered may have none).
  virtual void EndHud(eModeType /*mode*/) {}
  // The HUD's automatic-spell control shows again.
  virtual void ShowHudAutoSpell() {}
  // The boss's unit view on the HUD forgets its unit.
  virtual void ResetHudBoss() {}
  // The head-ups' window shows (made when missing): at a mode's start and when
  // a stage step shows the HUD again.
  virtual void ShowHeadups() {}
  virtual void LoadHeadups() {}
  virtual void CloseHeadups() {}
  // The windows closed at a mode's end are destroyed, and the interface's
  // template pool is emptied.
  virtual void DestroyHiddenWindows() {}
  // The window manager and the interface's effects go (a logout).
  virtual void RemoveWindowManagers() {}

  // --- the combat field
  // The screen's fade window is made ahead of its use.
  virtual void LoadFade() {}

  // --- the open field
  // The players' chat balloons start over with the mode.
  virtual void StartChatBalloons() {}
  // The notice pop-ups take their turn (once a frame).
  virtual void UpdateNoticePopups() {}
  // The offer-wall's notice and the account notice join the pop-ups' queue.
  virtual void QueuePlacementNotice() {}
  virtual void QueueAccountNotice() {}
  // The stage information's pending walk to a target is taken up.
  virtual void ResumeInfoAutoMove() {}
  // The interface's effects are cleared.
  virtual void ClearWindowEffects() {}

  // --- the character selection
  virtual void ShowCharacterSelect() {}
  virtual void ShowCharacterCreate() {}

  // --- the reconnection
  virtual void ShowReconnect() {}
  virtual void CloseReconnect() {}

  // --- the launcher's pages (the page components on the launcher's panels)
  // The panel's page fades in with its argument, or out; false when the
  // panel carries no page (the launcher then only shows or hides it).
  virtual bool FadeInLauncherPage(GLauncherGameMgr::ePreprocessType /*panel*/, bool /*arg*/) { return false; }
  virtual bool FadeOutLauncherPage(GLauncherGameMgr::ePreprocessType /*panel*/) { return false; }
  virtual void ShowLauncherMessage(const LauncherMessageArgs& /*message*/) {}
  // The patch page names the file being downloaded.
  virtual void ShowPatchFileName(const std::string& /*fileName*/) {}
  // The login page takes touches again.
  virtual void AllowLoginTouch() {}
  // The login page tells of a login from another device.
  virtual void ShowDuplicateLogin() {}
  // The login page logs in to the game server again; false without one.
  virtual bool LoginAgain() { return false; }

  // --- the stage's title
  // The title banner of the record's kind with its lines.
  virtual void ShowStageTitle(const StageTitleArgs& /*title*/) {}
  // Closes the title banner of the kind (it is recycled, not destroyed).
  virtual void CloseStageTitle(eStageTitle /*title*/) {}

  // --- the open field's return from a content mode
  virtual void ShowTraining() {}
  // The weekday dungeon's and the arena's windows open behind a fade through black.
  virtual void FadeInDailyDungeon() {}
  virtual void FadeInArena() {}
};
