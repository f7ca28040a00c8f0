/*
 * Runs the client from its options to an exit code. The touch script is loaded first, then the
 * process-wide settings are changed, the engine is built and started up, and a frame loop drives
 * input, engine step, reports and pacing until the client quits or the run's limit is reached.
 * Inside that loop the pacer decides the length of each frame, while the script works against the
 * report of what has happened. The ending is worked out while the engine still lives, but printed
 * after the shut-down and the resets.
 */
#include "app/ClientRun.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

#include "app/AccountDemo.h"
#include "app/AppOptions.h"
#include "app/FramePacer.h"
#include "app/PlatformStandIns.h"
#include "app/RoadReport.h"
#include "app/TouchScript.h"
#include "core/GLog.h"
#include "core/GSeams.h"
#include "core/GSingletoneMgr.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/widgets/InterfaceCamera.h"
#include "net/GNetConnetUrl.h"
#include "startup/GAssetBundleUrl.h"
#include "app/GClientStartup.h"

namespace {

std::string Seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof(buf), "%.1f s", s);
  return buf;
}

std::string Summary(const TouchScript& script, const RoadReport& report, int frames, double game, double real) {
  std::string s = std::to_string(script.StepsDone()) + "/" + std::to_string(script.StepCount()) + " steps, " +
                  std::to_string(frames) + " frames, " + Seconds(game) + " game time, " + Seconds(real) +
                  " real; mode " + report.Mode() + "; " + std::to_string(report.BundlesFetched()) +
                  " bundle(s) downloaded; " + std::to_string(report.Requests()) + " request(s), " +
                  std::to_string(report.Replies()) + " message(s) received";
  if (auto p = report.AvatarPosition()) {
    char buf[96];
    std::snprintf(buf, sizeof(buf), "; avatar at (%.1f, %.1f, %.1f)", p->x, p->y, p->z);
    s += buf;
  }
  return s;
}

}  // namespace

int RunClient(const AppOptions& opts, const std::function<void(const std::string&)>& print,
              const std::function<void()>& prepare) {
  std::optional<TouchScript> script;
  std::string error;
  // A script that fails to load returns before any process-wide setting is touched, so there is
  // nothing to put back.
  if (!opts.script.empty()) {
    script = TouchScript::Load(opts.script, error);
    if (!script) {
      print("client: " + error);
      return 2;
    }
  }
  engine::ApplicationSettings settings;
  settings.dataPath = opts.dataDir;
  settings.persistentDataPath = opts.persistentDir;
  settings.platform = opts.platform;
  int frames = 0;
  size_t singletons = 0;
  int code = 0;
  std::string ending;
  std::string windowsShown;  // the line of the window classes shown, before the ending
  const bool quietConsole = script && !opts.log;
  if (quietConsole) engine::Console::SetStandardErrorEnabled(false);
  if (!opts.patchUrl.empty()) GAssetBundleUrl::SetRootUrl(opts.patchUrl);
  if (!opts.loginUrl.empty()) GNetConnetUrl::QueryUrl = opts.loginUrl;
  {
    engine::Engine eng(settings);
    GClientStartup::Run();
    if (prepare) prepare();
    GLog* log = GLog::Get();
    if (opts.log) log->SetEnable(true);
    PlatformStandIns standIns;
    if (!standIns.Install(opts, error)) {
      print("client: " + error);
      // This path skips the frame loop but not the shut-down: singletons made so far are destroyed
      // while the engine is still alive.
      GSingletoneMgr::Get()->OnDestroy();
      code = 2;
    } else {
      singletons = GSingletoneMgr::Get()->Count();
      std::unique_ptr<AccountDemo> demo;
      std::unique_ptr<RoadReport> report;
      int maxFrames = opts.frames;
      if (opts.accountDemo) {
        demo = std::make_unique<AccountDemo>(opts.demoPresses);
        if (!opts.framesGiven) maxFrames = demo->FramesNeeded();
      } else {
        if (script) {
          report = std::make_unique<RoadReport>(print);
          if (!opts.framesGiven) maxFrames = -1;  // the script decides
          print("client: playing " + opts.script +
                (opts.unevenFrames && !opts.realtime
                     ? " with frames of uneven length (seed " + std::to_string(*opts.unevenFrames) + ")"
                     : std::string()));
        }
        // The client proper: the launcher scene starts the pre-game chain.
        GClientStartup::StartLauncher();
      }

      using Clock = FramePacer::Clock;
      const auto began = Clock::now();
      const FramePacer::Pace pace = opts.realtime ? FramePacer::Pace::RealTime
                                    : script      ? FramePacer::Pace::Fast
                                                  : FramePacer::Pace::Plain;
      // At 30 even frames a second on the fast pace, 300 frames are 10 s of game time and are
      // spread over about 0.5 s of wall time by the pacer's factor of 20, or longer while answers
      // are owed.
      FramePacer pacer(pace, 1.0 / opts.fps, opts.unevenFrames, began);
      // With a script and no --frames, the script's state ends the loop and maxFrames is not
      // looked at. Otherwise a negative maximum means no limit, and 0 runs no frame at all.
      auto running = [&] {
        if (script && !opts.framesGiven) return script->state() == TouchScript::State::Running;
        return maxFrames < 0 || frames < maxFrames;
      };
      while (!eng.quitRequested() && running()) {
        const float length = pacer.Begin(Clock::now());
        if (script && report) script->BeforeFrame(*report);
        // Touches go in before the step so that this frame's step can see them. A tap for frame 5
        // goes down before frame 5 is stepped and up before frame 6; if the run ends after frame
        // 5, the lift is never sent.
        for (const AppOptions::Tap& tap : opts.taps) {
          if (tap.frame == frames) engine::Input::InjectTouchDown(0, {tap.x, tap.y});
          if (tap.frame + 1 == frames) engine::Input::InjectTouchUp(0, {tap.x, tap.y});
        }
        eng.Step(length);
        for (const AppOptions::Tap& tap : opts.taps)
          if (tap.frame == frames) {
            // The hit is looked up after the step, so it names what lies under the pixel once the
            // frame has run, which can differ from what the touch itself met.
            engine::InterfaceHit hit;
            bool any = engine::InterfaceCamera::Raycast({tap.x, tap.y}, hit);
            print("client: tap at (" + std::to_string(static_cast<int>(tap.x)) + ", " +
                  std::to_string(static_cast<int>(tap.y)) + ") in frame " + std::to_string(frames) + ": " +
                  (any ? hit.object->GetName() : std::string("no interface object there")));
          }
        ++frames;
        if (report) report->AfterFrame(frames);
        if (script && report)
          script->AfterFrame(*report, pacer.GameTime());
        if (demo) demo->AfterFrame();
        // While the server owes an answer (or a walk's stop), the frames take
        // their length of wall time until it comes or is given up.
        const bool answerOwed = report && report->ServerOwes();
        const auto next = pacer.End(Clock::now(), answerOwed);
        if (next > Clock::now()) std::this_thread::sleep_until(next);
      }
      const double realTime = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      if (demo) demo->Finish();
      if (script && report) {
        const std::string summary = Summary(*script, *report, frames, pacer.GameTime(), realTime);
        if (script->state() == TouchScript::State::Failed) {
          code = 3;
          ending = "road: stopped at " + script->failure() + " (" + summary + "); exit 3";
        } else if (script->state() == TouchScript::State::Running && eng.quitRequested()) {
          // A quit counts against the script only while it was still running; a quit after the
          // script has finished ends as done.
          code = 4;
          ending = "road: the client quit at \"" + script->Current() + "\"" +
                   (report->Alert().empty() ? std::string() : " after the alert \"" + report->Alert() + "\"") +
                   " (" + summary + "); exit 4";
        } else {
          ending = "road: done (" + summary + "); exit 0";
        }
        // Fetched now since the report is destroyed just below, ahead of the singletons; left to
        // its scope it would outlive them.
        windowsShown = report->WindowClassesLine();
      }
      report.reset();
      // Quit: every singleton is destroyed in ascending destroy order, then the engine.
      GSingletoneMgr::Get()->OnDestroy();
    }
  }
  // The process-wide settings go back to their defaults (a run in-process leaves nothing behind).
  GSeams::Reset();
  GAssetBundleUrl::SetRootUrl(GAssetBundleUrl::kDefaultRoot);
  GNetConnetUrl::QueryUrl = GNetConnetUrl::kDefaultQueryUrl;
  if (quietConsole) engine::Console::SetStandardErrorEnabled(true);
  // The reason was printed when the code was set, so no summary follows.
  if (code == 2) return code;
  if (!ending.empty()) {
    print(windowsShown);
    print(ending);
    return code;
  }
  print("client: engine ran " + std::to_string(frames) + " frames on " + engine::ToString(opts.platform) + "; " +
        std::to_string(singletons) + " start-up singleton(s) created and destroyed in order; exit 0");
  return 0;
}
