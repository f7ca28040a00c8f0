/*
 * Keeps the box window as a plain object: LoadAndShow reuses the open one or makes another,
 * OnFilled adds to the presenter's history, and Press and BackKey reach only an open box.
 */
#include "support/GHeadlessMessageBoxPresenter.h"

void GHeadlessMessageBoxPresenter::Window::OnFilled() {
  ++m_fills;
  GMessageBoxContent shown = m_box;
  shown.onlyOk = shown.ok = shown.cancel = nullptr;
  m_presenter->m_history.push_back(std::move(shown));
}

GMessageBoxWindow* GHeadlessMessageBoxPresenter::LoadAndShow() {
  if (!GetOpenBox()) {
    // A callback of the closing box may ask for this new one, so the old window is kept until the
    // next is made; freeing it here would destroy an object whose press is still running.
    m_previous = std::move(m_window);
    m_window = std::make_unique<Window>();
    m_window->m_presenter = this;
    m_window->hasBoxPart = !makeWithoutBoxPart;
    ++m_windowsMade;
  }
  ++m_shows;
  return m_window.get();
}

bool GHeadlessMessageBoxPresenter::Press(GMessageBoxButton button) {
  Window* box = GetOpenBox();
  if (!box) return false;
  box->Press(button);
  return true;
}

bool GHeadlessMessageBoxPresenter::BackKey() {
  Window* box = GetOpenBox();
  if (!box) return false;
  box->BackKey();
  return true;
}
