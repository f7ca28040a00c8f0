/*
 * Passes calls straight on to the engine's application, vibration and clipboard services; only
 * Vibrate has a condition, a setting read anew on each call.
 */
#include "core/GUtil_Env.h"

#include "core/GGameSetting.h"
#include "engine/Application.h"
#include "engine/Clipboard.h"
#include "engine/Handheld.h"

namespace GUtil {

bool IsEditorMode() { return engine::Application::isEditor(); }

void AppQuitRes() { engine::Application::Quit(); }

void Vibrate() {
  if (GGameSetting::Current().m_Vibe) engine::Handheld::Vibrate();
}

std::string ClipBoard() { return engine::Clipboard::text(); }

void ClipBoard(const std::string& text) { engine::Clipboard::SetText(text); }

}  // namespace GUtil
