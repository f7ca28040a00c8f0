/*
 * Keeps the copied text as state of the current engine; SetText does nothing when no engine is
 * current.
 */
#include "engine/Clipboard.h"

#include "engine/Engine.h"

namespace engine {

namespace {
struct ClipboardState {
  std::string text;
};
}  // namespace

std::string Clipboard::text() { return Engine::CurrentServiceState<ClipboardState>().text; }

void Clipboard::SetText(const std::string& text) {
  if (Engine::Current()) Engine::CurrentServiceState<ClipboardState>().text = text;
}

}  // namespace engine
