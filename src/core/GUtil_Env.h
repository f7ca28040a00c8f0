#pragma once
// GUtil: the environment: the editor test, quitting, vibration and the system
// copy buffer. Main thread only.

#include <string>

namespace GUtil {

// Whether the client runs inside the authoring editor (false on devices).
bool IsEditorMode();
// Quits the application at once (GUtil::AppQuit, masterdata/store/
// GUtil_MessageBox.h, asks first).
void AppQuitRes();
// Vibrates the device once, only while the vibration setting is on.
void Vibrate();
// The system copy buffer.
std::string ClipBoard();
void ClipBoard(const std::string& text);

}  // namespace GUtil
