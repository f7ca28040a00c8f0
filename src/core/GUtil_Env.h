#pragma once
// GUtil: the environment: the editor test, quitting, vibration and the system
// copy buffer. Main thread only.

#include <string>

namespace GUtil {

// Whether the client runs inside the authoring editor (false on devices).
bool IsEditorMode();
// Asks before quitting: an OK-Cancel box "게임을 종료하시겠습니까?" whose OK quits.
void AppQuit();
// Quits the application at once.
void AppQuitRes();
// Vibrates the device once, only while the vibration setting is on.
void Vibrate();
// The system copy buffer.
std::string ClipBoard();
void ClipBoard(const std::string& text);

}  // namespace GUtil
