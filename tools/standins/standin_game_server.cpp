// standin_game_server: the game server on 127.0.0.1 with the small world of
// the sample content (accounts, characters, the fields' NPCs and monsters,
// movement, the stages' fights), until SIGINT or SIGTERM. Prints "game server: 127.0.0.1 PORT"
// once it listens, then one line per request handled.

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "SampleWorld.h"
#include "SessionKeys.h"
#include "ToolMain.h"
#include "support/StandInGameServer.h"

static const char* kUsage =
    "usage: standin_game_server [--state FILE] [--fights DIR] [--frame-delay MS] [--quiet]\n"
    "  --state FILE   keep the world's accounts and characters in FILE (read at start, written on\n"
    "                 every change); without it the world lives in memory only. A FILE that cannot\n"
    "                 be read stops the start (the file is left as it is)\n"
    "  --fights DIR   the stages' fight scripts, one *.fight file per stage (default: the sample\n"
    "                 content's data/Fights); a script that does not read stops the start\n"
    "  --frame-delay MS\n"
    "                 a slow network: everything sent to the client (replies, pushes, a dropped\n"
    "                 connection's broken frame, a close) is written MS milliseconds (0 to 60000)\n"
    "                 after it was sent, in the order sent (default 0: at once)\n"
    "  --quiet        print nothing per request (failed saves are still reported)\n"
    "  --help\n"
    "The environment variable STANDIN_SESSION_SECRET holds the secret of the web login's\n"
    "session keys (the same for standin_weblogin_server); LOGIN_AUTH is answered only for\n"
    "a key it issued for the login id.\n"
    "Listens on a free port of 127.0.0.1 and prints \"game server: 127.0.0.1 PORT\".\n"
    "Stops on SIGINT or SIGTERM.\n";

int main(int argc, char** argv) {
  standins::ToolArgs args;
  std::string error;
  if (!standins::ParseToolArgs(argc, argv, {"--state", "--fights", "--frame-delay"}, {"--quiet"}, args, error)) {
    std::fprintf(stderr, "standin_game_server: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  if (args.Has("--help")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  const char* secret = std::getenv(standins::SessionKeys::kSecretVariable);
  if (!secret || !*secret) {
    std::fprintf(stderr, "standin_game_server: %s is not set\n%s", standins::SessionKeys::kSecretVariable, kUsage);
    return 2;
  }
  int frameDelayMs = 0;
  if (args.Has("--frame-delay")) {
    const std::string text = args.Get("--frame-delay");
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), frameDelayMs);
    if (ec != std::errc() || end != text.data() + text.size() || frameDelayMs < 0 || frameDelayMs > 60000) {
      std::fprintf(stderr, "standin_game_server: --frame-delay needs a whole number of milliseconds from 0 to 60000\n%s",
                   kUsage);
      return 2;
    }
  }
  standins::BlockStopSignals();
  testsupport::StandInGameServer frames;
  frames.SetSendDelay(std::chrono::milliseconds(frameDelayMs));
  standins::WorldSettings settings = standins::SampleWorldSettings();
  settings.stateFile = args.Get("--state");
  settings.sessionSecret = secret;
  if (!standins::LoadFights(settings, error, args.Get("--fights", STANDIN_SAMPLE_FIGHTS))) {
    std::fprintf(stderr, "standin_game_server: a fight script does not read, not starting: %s\n", error.c_str());
    return 1;
  }
  if (!standins::LoadSocial(settings, error)) {
    std::fprintf(stderr, "standin_game_server: the social content does not read, not starting: %s\n", error.c_str());
    return 1;
  }
  standins::StandInWorld world(frames, settings);
  if (!world.LoadError().empty()) {
    std::fprintf(stderr, "standin_game_server: the world file cannot be read, not starting: %s (the file is left as it is)\n",
                 world.LoadError().c_str());
    return 1;
  }
  world.SetReport([](const std::string& line) { std::fprintf(stderr, "standin_game_server: %s\n", line.c_str()); });
  if (!args.Has("--quiet"))
    world.SetLog([](const std::string& line) {
      std::printf("game server: %s\n", line.c_str());
      std::fflush(stdout);
    });
  std::printf("game server: %s %d\n", frames.address().c_str(), frames.port());
  std::fflush(stdout);
  standins::WaitForStopSignal();
  world.StopClock();
  std::string saveError;
  const bool saved = world.Save(&saveError);
  if (!saved) std::fprintf(stderr, "standin_game_server: state not saved: %s\n", saveError.c_str());
  std::printf("game server: stopped\n");
  return saved ? 0 : 1;
}
