// The client executable: reads the command line, starts the engine, runs the
// start-up and the frame loop, and shuts down in order.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "app/AppOptions.h"
#include "account/DPAccountSettings.h"
#include "core/GLog.h"
#include "core/GSingletoneMgr.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/android/AccountPluginStandIn.h"
#include "startup/GClientStartup.h"

// Puts the stand-in of the publisher's account plugin behind the Android bridge,
// under the class name of the integration settings, when it is configured.
static bool InstallAccountPlugin(const AppOptions& opts, std::string& error) {
  if (opts.accountConfig.empty() && opts.accountSettings.empty()) return true;
  engine::AccountPluginConfig config;
  if (!opts.accountConfig.empty() && !config.ApplyFile(opts.accountConfig, error)) return false;
  for (const std::string& setting : opts.accountSettings)
    if (!config.SetFromArgument(setting, error)) return false;
  const std::string& className = DPAccountSettings::Get()->pluginClassName;
  if (className.empty()) {
    error = "the integration settings name no account plugin class";
    return false;
  }
  engine::AccountPluginStandIn::Register(className, std::move(config));
  return true;
}

int main(int argc, char** argv) {
  AppOptions opts;
  std::string error;
  if (!ParseAppOptions(argc, argv, opts, error)) {
    std::fprintf(stderr, "client: %s\n%s", error.c_str(), AppOptionsUsage());
    return 2;
  }
  if (opts.help) {
    std::fputs(AppOptionsUsage(), stdout);
    return 0;
  }

  engine::ApplicationSettings settings;
  settings.dataPath = opts.dataDir;
  settings.persistentDataPath = opts.persistentDir;
  settings.platform = opts.platform;
  int frames = 0;
  size_t singletons = 0;
  {
    engine::Engine eng(settings);
    GClientStartup::Run();
    GLog* log = GLog::Get();
    if (opts.log) log->SetEnable(true);
    if (!InstallAccountPlugin(opts, error)) {
      std::fprintf(stderr, "client: %s\n", error.c_str());
      GSingletoneMgr::Get()->OnDestroy();
      return 2;
    }
    singletons = GSingletoneMgr::Get()->Count();

    const float dt = 1.0f / static_cast<float>(opts.fps);
    auto last = std::chrono::steady_clock::now();
    while (!eng.quitRequested() && (opts.frames < 0 || frames < opts.frames)) {
      auto now = std::chrono::steady_clock::now();
      float real = opts.realtime ? std::chrono::duration<float>(now - last).count() : dt;
      last = now;
      eng.Step(real);
      ++frames;
      if (opts.realtime) std::this_thread::sleep_until(now + std::chrono::duration<float>(dt));
    }
    // Quit: every singleton is destroyed in ascending destroy order, then the engine.
    GSingletoneMgr::Get()->OnDestroy();
  }
  std::printf("client: engine ran %d frames on %s; %zu start-up singleton(s) created and destroyed in order; exit 0\n",
              frames, engine::ToString(opts.platform), singletons);
  return 0;
}
