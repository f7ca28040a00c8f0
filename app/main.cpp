// The client executable: reads the command line, starts the engine, runs the
// start-up and the frame loop, and shuts down in order.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "app/AccountDemo.h"
#include "app/AppOptions.h"
#include "app/PlatformStandIns.h"
#include "core/GLog.h"
#include "core/GSingletoneMgr.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/widgets/InterfaceCamera.h"
#include "startup/GClientStartup.h"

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
    PlatformStandIns standIns;
    if (!standIns.Install(opts, error)) {
      std::fprintf(stderr, "client: %s\n", error.c_str());
      GSingletoneMgr::Get()->OnDestroy();
      return 2;
    }
    singletons = GSingletoneMgr::Get()->Count();
    std::unique_ptr<AccountDemo> demo;
    if (opts.accountDemo) {
      demo = std::make_unique<AccountDemo>(opts.demoPresses);
      if (!opts.framesGiven) opts.frames = demo->FramesNeeded();
    } else {
      // The client proper: the launcher scene starts the pre-game chain.
      GClientStartup::StartLauncher();
    }

    const float dt = 1.0f / static_cast<float>(opts.fps);
    auto last = std::chrono::steady_clock::now();
    while (!eng.quitRequested() && (opts.frames < 0 || frames < opts.frames)) {
      auto now = std::chrono::steady_clock::now();
      float real = opts.realtime ? std::chrono::duration<float>(now - last).count() : dt;
      last = now;
      for (const AppOptions::Tap& tap : opts.taps) {
        if (tap.frame == frames) engine::Input::InjectTouchDown(0, {tap.x, tap.y});
        if (tap.frame + 1 == frames) engine::Input::InjectTouchUp(0, {tap.x, tap.y});
      }
      eng.Step(real);
      for (const AppOptions::Tap& tap : opts.taps)
        if (tap.frame == frames) {
          engine::InterfaceHit hit;
          bool any = engine::InterfaceCamera::Raycast({tap.x, tap.y}, hit);
          std::printf("client: tap at (%g, %g) in frame %d: %s\n", tap.x, tap.y, frames,
                      any ? hit.object->GetName().c_str() : "no interface object there");
        }
      ++frames;
      if (demo) demo->AfterFrame();
      if (opts.realtime) std::this_thread::sleep_until(now + std::chrono::duration<float>(dt));
    }
    if (demo) demo->Finish();
    // Quit: every singleton is destroyed in ascending destroy order, then the engine.
    GSingletoneMgr::Get()->OnDestroy();
  }
  std::printf("client: engine ran %d frames on %s; %zu start-up singleton(s) created and destroyed in order; exit 0\n",
              frames, engine::ToString(opts.platform), singletons);
  return 0;
}
