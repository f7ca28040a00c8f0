/*
 * Turns the command line into an AppOptions and supplies the usage text. ParseAppOptions walks the
 * arguments once from left to right, pulling an option's value from the argument after it, and
 * checks combinations of options only when the walk is over. Numbers and taps go through two small
 * parsers that report failure by returning false and leave the wording of the message to the
 * caller. The first error ends the parse, so after a false result the options are only partly
 * filled in.
 */
#include "app/AppOptions.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

const char* AppOptionsUsage() {
  return "usage: client [options]\n"
         "  --data-dir DIR        application data folder (default: ./data)\n"
         "  --persistent-dir DIR  persistent data folder (default: ./userdata)\n"
         "  --platform NAME       Android (default), IPhonePlayer, WindowsPlayer, OSXPlayer, LinuxPlayer\n"
         "  --frames N            frames to run, -1 until the client quits (default: 10)\n"
         "  --fps N               frame rate (default: 30)\n"
         "  --realtime            pace frames by the wall clock\n"
         "  --uneven-frames SEED  frames of uneven length (half to one and a half frame times, drawn from\n"
         "                        the seed, a whole number), paced as without --realtime\n"
         "  --log                 write the log to the console\n"
         "  --account-config FILE configuration of the account plugin stand-in (JSON)\n"
         "  --account KEY=VALUE   one setting of the account plugin stand-in (repeatable)\n"
         "  --offerwall-config FILE  configuration of the offer-wall SDK stand-in (JSON)\n"
         "  --offerwall KEY=VALUE one setting of the offer-wall SDK stand-in (repeatable)\n"
         "  --ads KEY=VALUE       one setting of the ad-tracking plugin stand-in (repeatable)\n"
         "  --crash-reporter KEY=VALUE  one setting of the crash reporter stand-in (repeatable)\n"
         "  --account-demo        show the account SDK's demo screen instead of the game\n"
         "  --press CAPTION       press that button of the demo screen and print its text (repeatable)\n"
         "  --tap FRAME:X,Y       touch the screen pixel (X, Y) in that frame and lift the next (repeatable)\n"
         "  --patch-url URL       the patch server's root (default: http://127.0.0.1/resource/live)\n"
         "  --login-url URL       the web login's base address (default: http://127.0.0.1/api/auth)\n"
         "  --script FILE         play a touch script and print the road step by step (app/TouchScript.h)\n"
         "  --help\n";
}

// Accepts a decimal number only when the whole text is consumed: "12" and "-1" pass, "12x" stops
// at the x and fails, and an empty text fails because strtol moves nowhere. The output is written
// only on success, so a rejected text leaves the caller's value alone.
static bool ParseInt(std::string_view s, int& out) {
  char* end = nullptr;
  std::string tmp(s);
  long v = std::strtol(tmp.c_str(), &end, 10);
  if (end == tmp.c_str() || *end != '\0') return false;
  out = static_cast<int>(v);
  return true;
}

// "FRAME:X,Y"
static bool ParseTap(std::string_view s, AppOptions::Tap& out) {
  size_t colon = s.find(':'), comma = s.find(',');
  // The order check keeps the length comma - colon - 1 from wrapping round. For "5:100,200" the
  // colon is at 1 and the comma at 5, so the pieces are "5", "100" and "200".
  if (colon == std::string_view::npos || comma == std::string_view::npos || comma < colon) return false;
  int frame = 0, x = 0, y = 0;
  if (!ParseInt(s.substr(0, colon), frame) || !ParseInt(s.substr(colon + 1, comma - colon - 1), x) ||
      !ParseInt(s.substr(comma + 1), y) || frame < 0)
    return false;
  out = {frame, static_cast<float>(x), static_cast<float>(y)};
  return true;
}

bool ParseAppOptions(int argc, char** argv, AppOptions& o, std::string& error) {
  namespace fs = std::filesystem;
  o.dataDir = (fs::current_path() / "data").string();
  o.persistentDir = (fs::current_path() / "userdata").string();
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Takes the next argument as the value and moves i past it, so that the loop does not read it
    // as an option. Whatever follows is taken, even if it begins with dashes: "--data-dir --log"
    // names a folder called --log.
    auto value = [&](std::string_view& v) {
      if (i + 1 >= argc) {
        error = std::string(a) + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    std::string_view v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad option later still makes the result false with help
      // already set.
      o.help = true;
    } else if (a == "--data-dir") {
      if (!value(v)) return false;
      o.dataDir = std::string(v);
    } else if (a == "--persistent-dir") {
      if (!value(v)) return false;
      o.persistentDir = std::string(v);
    } else if (a == "--platform") {
      if (!value(v)) return false;
      using P = engine::RuntimePlatform;
      if (v == "Android") o.platform = P::Android;
      else if (v == "IPhonePlayer") o.platform = P::IPhonePlayer;
      else if (v == "WindowsPlayer") o.platform = P::WindowsPlayer;
      else if (v == "OSXPlayer") o.platform = P::OSXPlayer;
      else if (v == "LinuxPlayer") o.platform = P::LinuxPlayer;
      else {
        error = "unknown platform " + std::string(v);
        return false;
      }
    } else if (a == "--frames") {
      // A negative count passes and makes RunClient go on without a frame limit. A missing value
      // ends in the same message as a bad number.
      if (!value(v) || !ParseInt(v, o.frames)) {
        error = "--frames needs a number";
        return false;
      }
      o.framesGiven = true;
    } else if (a == "--fps") {
      if (!value(v) || !ParseInt(v, o.fps) || o.fps <= 0) {
        error = "--fps needs a positive number";
        return false;
      }
    } else if (a == "--realtime") {
      o.realtime = true;
    } else if (a == "--uneven-frames") {
      char* end = nullptr;
      // A missing value becomes an empty seed, which the check below refuses. The minus sign needs
      // its own test because strtoull accepts it and wraps the number round. A number too large
      // for strtoull comes back as its maximum, so the comparison with UINT32_MAX refuses that
      // too.
      const std::string seed = value(v) ? std::string(v) : std::string();
      const unsigned long long n = std::strtoull(seed.c_str(), &end, 10);
      if (seed.empty() || seed[0] == '-' || *end != '\0' || n > UINT32_MAX) {
        error = "--uneven-frames needs a seed (a whole number from 0 to 4294967295)";
        return false;
      }
      o.unevenFrames = static_cast<uint32_t>(n);
    } else if (a == "--log") {
      o.log = true;
    } else if (a == "--account-config") {
      if (!value(v)) return false;
      o.accountConfig = std::string(v);
    } else if (a == "--account") {
      if (!value(v)) return false;
      // Repeated settings are collected unparsed and in order; PlatformStandIns checks them later,
      // so a malformed one is not noticed here.
      o.accountSettings.emplace_back(v);
    } else if (a == "--offerwall-config") {
      if (!value(v)) return false;
      o.offerWallConfig = std::string(v);
    } else if (a == "--offerwall") {
      if (!value(v)) return false;
      o.offerWallSettings.emplace_back(v);
    } else if (a == "--ads") {
      if (!value(v)) return false;
      o.adTrackingSettings.emplace_back(v);
    } else if (a == "--crash-reporter") {
      if (!value(v)) return false;
      o.crashReporterSettings.emplace_back(v);
    } else if (a == "--account-demo") {
      o.accountDemo = true;
    } else if (a == "--press") {
      if (!value(v)) return false;
      o.demoPresses.emplace_back(v);
    } else if (a == "--tap") {
      AppOptions::Tap tap;
      if (!value(v) || !ParseTap(v, tap)) {
        error = "--tap needs FRAME:X,Y (whole numbers)";
        return false;
      }
      o.taps.push_back(tap);
    } else if (a == "--patch-url" || a == "--login-url") {
      if (!value(v)) return false;
      if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0) {
        error = std::string(a) + " needs an http:// or https:// address";
        return false;
      }
      // Trailing slashes are dropped, so a root given as ending in "live//" is stored ending in
      // "live".
      std::string url(v);
      while (!url.empty() && url.back() == '/') url.pop_back();
      (a == "--patch-url" ? o.patchUrl : o.loginUrl) = url;
    } else if (a == "--script") {
      if (!value(v)) return false;
      o.script = std::string(v);
    } else {
      error = "unknown option " + std::string(a);
      return false;
    }
  }
  // Combinations are judged after the loop so that the order of the options does not matter. The
  // test asks whether a seed is present, not for its value, so seed 0 counts too.
  if (o.unevenFrames && o.realtime) {
    error = "--uneven-frames and --realtime exclude each other (the wall clock makes its own lengths)";
    return false;
  }
  if (!o.demoPresses.empty() && !o.accountDemo) {
    error = "--press needs --account-demo";
    return false;
  }
  return true;
}
