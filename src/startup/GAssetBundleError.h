#pragma once
// The dialog shown when the version file, the manifest or the patch list cannot
// be fetched or read, or the master-data database cannot be written. Its text asks whether to quit: "Yes" quits the
// application, "No" fetches again. The operation that failed waits on the
// answer, so nothing goes on with missing values.
//
// The dialog is drawn by a presenter: the native alert once the platform layer
// has one, a headless presenter in tests (GAssetBundleErrorHeadless) that keeps
// what is shown and lets the test press a button.

#include <functional>
#include <memory>
#include <string>

#include "engine/Routine.h"

// Draws the dialog: start-up binds the platform's alert; tests bind the headless
// presenter, which is also the default.
class GAssetBundleErrorPresenter {
 public:
  virtual ~GAssetBundleErrorPresenter() = default;
  // Shows the dialog; exactly one of the callbacks runs when it is answered.
  virtual void Show(const std::string& title, const std::string& text, std::function<void()> onYes,
                    std::function<void()> onNo) = 0;
};

class GAssetBundleError {
 public:
  using IPresenter = GAssetBundleErrorPresenter;

  static constexpr const char* kTitle = "Error";
  static constexpr const char* kServerError = "Patch is a server error.Are you sure you want to quit?";
  // The master-data database could not be had: its bundle did not come whole,
  // or its file could not be written or opened on the device.
  static constexpr const char* kLocalDataError = "The game data could not be loaded.Are you sure you want to quit?";

  // The answer a failed operation waits for.
  class Answer : public engine::Waitable {
   public:
    bool IsDone() const override { return m_done; }
    bool quit() const { return m_quit; }
    void Set(bool quit) {
      if (m_done) return;
      m_quit = quit;
      m_done = true;
    }

   private:
    bool m_done = false;
    bool m_quit = false;
  };

  // Binds the presenter; null: the headless presenter. Process-wide.
  static void SetPresenter(std::shared_ptr<IPresenter> presenter);
  static IPresenter& Presenter();
  // Drops the binding and makes a new default: one of the seams' resets.
  static void ResetPresenter();

  // Shows the dialog with the text; the answer says whether to quit or retry.
  static std::shared_ptr<Answer> OnError(const std::string& error);
  // "Yes": quits the application.
  static void OnDlgResult();
};

// Keeps the dialogs shown; the test answers them.
class GAssetBundleErrorHeadless : public GAssetBundleError::IPresenter {
 public:
  struct Shown {
    std::string title;
    std::string text;
    std::function<void()> onYes;
    std::function<void()> onNo;
    bool answered = false;
  };
  void Show(const std::string& title, const std::string& text, std::function<void()> onYes,
            std::function<void()> onNo) override;
  bool IsOpen() const { return !m_shown.empty() && !m_shown.back().answered; }
  const std::vector<Shown>& shown() const { return m_shown; }
  // Presses a button of the open dialog; false when none is open.
  bool PressYes() { return Press(true); }
  bool PressNo() { return Press(false); }

 private:
  bool Press(bool yes);
  std::vector<Shown> m_shown;
};

// The platform's alert dialog with the buttons "Yes" and "No".
class GAssetBundleErrorNative : public GAssetBundleErrorPresenter {
 public:
  void Show(const std::string& title, const std::string& text, std::function<void()> onYes,
            std::function<void()> onNo) override;
};
