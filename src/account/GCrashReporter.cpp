/*
 * Passes the player's name to the crash reporter through a static Java call, checking the platform
 * before the settings so that a run off Android returns false without logging a warning.
 */
#include "account/GCrashReporter.h"

#include "account/DPAccountSettings.h"
#include "core/GLog.h"
#include "engine/Application.h"
#include "engine/android/AndroidJava.h"

bool GCrashReporter::SetUserName(const std::string& name) {
  if (engine::Application::platform() != engine::RuntimePlatform::Android) return false;
  const DPAccountSettings* settings = DPAccountSettings::Get();
  if (!settings || settings->crashReporterClassName.empty()) {
    GLog::LogWarning("GCrashReporter: no crash reporter class is configured");
    return false;
  }
  return engine::AndroidJavaClass(settings->crashReporterClassName).CallStatic("setUsername", {name});
}
