#pragma once
// A message-box presenter without an interface, for tests: it keeps the one
// box window as plain state and records every box shown, so that a test can
// read the box and press its buttons.

#include <memory>
#include <vector>

#include "core/GMessageBoxPresenter.h"

class GHeadlessMessageBoxPresenter : public GMessageBoxPresenter {
 public:
  class Window : public GMessageBoxWindow {
   public:
    GMessageBoxContent* GetMessageBox() override { return hasBoxPart ? &m_box : nullptr; }
    void OnFilled() override;
    void CloseWindow() override { m_open = false; }
    bool IsOpen() const override { return m_open; }

    const GMessageBoxContent& Box() const { return m_box; }
    int FillCount() const { return m_fills; }
    bool hasBoxPart = true;

   private:
    friend class GHeadlessMessageBoxPresenter;
    GHeadlessMessageBoxPresenter* m_presenter = nullptr;
    GMessageBoxContent m_box;
    bool m_open = true;
    int m_fills = 0;
  };

  GMessageBoxWindow* LoadAndShow() override;

  // The open box window, none when no box is open.
  Window* GetOpenBox() const { return m_window && m_window->IsOpen() ? m_window.get() : nullptr; }
  // Presses a button of the open box; false when no box is open.
  bool Press(GMessageBoxButton button);
  bool BackKey();

  // Every fill, in order, without its callbacks.
  const std::vector<GMessageBoxContent>& History() const { return m_history; }
  int WindowsMade() const { return m_windowsMade; }
  int ShowCount() const { return m_shows; }
  // The next window made lacks its box part (a broken template).
  bool makeWithoutBoxPart = false;

 private:
  std::unique_ptr<Window> m_window;
  std::unique_ptr<Window> m_previous;  // may still be inside its button press
  std::vector<GMessageBoxContent> m_history;
  int m_windowsMade = 0;
  int m_shows = 0;
};
