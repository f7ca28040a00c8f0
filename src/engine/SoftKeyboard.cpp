#include "engine/SoftKeyboard.h"

#include "engine/Engine.h"

namespace engine {

const SoftKeyboardOptions& SoftKeyboard::options() { return Engine::CurrentServiceState<SoftKeyboardOptions>(); }
void SoftKeyboard::SetOptions(const SoftKeyboardOptions& o) { Engine::CurrentServiceState<SoftKeyboardOptions>() = o; }

}  // namespace engine
