/*
 * Keeps the installed flag and the options as service state of the current engine, each found by
 * its type.
 */
#include "engine/SoftKeyboard.h"

#include "engine/Engine.h"

namespace engine {

namespace {
struct PluginState {
  bool installed = false;
};
}  // namespace

void SoftKeyboard::Install() { Engine::CurrentServiceState<PluginState>().installed = true; }
// The engine test comes first, so asking without a current engine gives false and skips the state
// lookup.
bool SoftKeyboard::IsInstalled() { return Engine::Current() && Engine::CurrentServiceState<PluginState>().installed; }

const SoftKeyboardOptions& SoftKeyboard::options() { return Engine::CurrentServiceState<SoftKeyboardOptions>(); }
void SoftKeyboard::SetOptions(const SoftKeyboardOptions& o) { Engine::CurrentServiceState<SoftKeyboardOptions>() = o; }

}  // namespace engine
