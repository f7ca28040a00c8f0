#pragma once
// Command line of the client executable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"

struct AppOptions {
  std::string dataDir;
  std::string persistentDir;
  engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
  int frames = 10;        // -1: until asked to quit
  int fps = 30;
  bool realtime = false;  // wait for the wall clock between frames
  // Without --realtime: frames of uneven length, drawn around the frame time
  // from this seed (app/FramePacer.h), instead of every frame alike.
  std::optional<uint32_t> unevenFrames;
  bool log = false;       // turn the log's master switch on
  bool help = false;
  // The stand-in of the publisher's account plugin: a configuration file and
  // "key=value" settings applied over it (engine/android/AccountPluginConfig.h).
  std::string accountConfig;
  std::vector<std::string> accountSettings;
  // The stand-ins of the offer-wall SDK, the ad tracker and the crash reporter
  // (engine/android/OfferWallPluginConfig.h, StaticPluginStandIn.h).
  std::string offerWallConfig;
  std::vector<std::string> offerWallSettings;
  std::vector<std::string> adTrackingSettings;
  std::vector<std::string> crashReporterSettings;
  // The account SDK's demo screen instead of the game, and the captions of its
  // buttons to press, in order.
  bool accountDemo = false;
  std::vector<std::string> demoPresses;
  bool framesGiven = false;
  // Touches to inject: at frame `frame` (from 0) a finger goes down at the
  // screen pixel (x, y), and lifts in the frame after.
  struct Tap {
    int frame = 0;
    float x = 0, y = 0;
  };
  std::vector<Tap> taps;
  // The servers: the patch server's root ("http://host:port/resource/live") and
  // the web login's base address ("http://host:port/api/auth"); empty keeps
  // the built-in ones.
  std::string patchUrl;
  std::string loginUrl;
  // A touch script (app/TouchScript.h) to play; the run ends when it ends,
  // with the summary line, unless --frames is given.
  std::string script;
};

bool ParseAppOptions(int argc, char** argv, AppOptions& out, std::string& error);
const char* AppOptionsUsage();
