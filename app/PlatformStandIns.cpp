/*
 * Registers configured substitutes for platform plugins under the class names given by the
 * integration settings. Install reads those settings and runs its steps in order; each builds a
 * configuration from the options and keeps what the registration returns in a member.
 */
#include "app/PlatformStandIns.h"

#include "account/DPAccountSettings.h"
#include "app/AppOptions.h"
#include "engine/android/AccountPluginStandIn.h"
#include "engine/android/OfferWallPluginStandIn.h"
#include "engine/android/StaticPluginStandIn.h"

bool PlatformStandIns::InstallAccountPlugin(const AppOptions& opts, const std::string& className, std::string& error) {
  // With no account option given, nothing is registered and an empty class name is no error; it
  // becomes one only when there is a configuration to apply.
  if (opts.accountConfig.empty() && opts.accountSettings.empty()) return true;
  engine::AccountPluginConfig config;
  if (!opts.accountConfig.empty() && !config.ApplyFile(opts.accountConfig, error)) return false;
  for (const std::string& setting : opts.accountSettings)
    if (!config.SetFromArgument(setting, error)) return false;
  if (className.empty()) {
    error = "the integration settings name no account plugin class";
    return false;
  }
  m_account = engine::AccountPluginStandIn::Register(className, std::move(config));
  return true;
}

bool PlatformStandIns::InstallOfferWall(const AppOptions& opts, const std::string& className, std::string& error) {
  // Unlike the account plugin, this one is registered even without options, with a default
  // configuration. An empty class name skips the registration, but the file and settings are still
  // checked.
  engine::OfferWallPluginConfig config;
  if (!opts.offerWallConfig.empty() && !config.ApplyFile(opts.offerWallConfig, error)) return false;
  for (const std::string& setting : opts.offerWallSettings)
    if (!config.SetFromArgument(setting, error)) return false;
  if (!className.empty()) m_offerWall = engine::OfferWallPluginStandIn::Register(className, std::move(config));
  return true;
}

bool PlatformStandIns::InstallStaticPlugin(const std::vector<std::string>& settings, const std::string& className,
                                           const std::vector<std::string>& methods, std::string& error) {
  engine::StaticPluginConfig config;
  for (const std::string& setting : settings)
    if (!config.SetFromArgument(setting, error)) return false;
  if (!className.empty()) m_static.push_back(engine::StaticPluginStandIn::Register(className, methods, std::move(config)));
  return true;
}

bool PlatformStandIns::Install(const AppOptions& opts, std::string& error) {
  const DPAccountSettings* s = DPAccountSettings::Get();
  if (!s) {
    error = "the integration settings could not be read";
    return false;
  }
  // The && chain stops at the first failure, so error keeps that step's message and the later
  // steps do not run. What was registered before it stays in the members.
  return InstallAccountPlugin(opts, s->pluginClassName, error) &&
         InstallOfferWall(opts, s->offerWallClassName, error) &&
         InstallStaticPlugin(opts.adTrackingSettings, s->adTrackingClassName,
                             engine::StaticPluginStandIn::kAdTrackingMethods, error) &&
         InstallStaticPlugin(opts.crashReporterSettings, s->crashReporterClassName,
                             engine::StaticPluginStandIn::kCrashReporterMethods, error);
}
