#pragma once
// Command line of the client executable.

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
  bool log = false;       // turn the log's master switch on
  bool help = false;
  // The stand-in of the publisher's account plugin: a configuration file and
  // "key=value" settings applied over it (engine/android/AccountPluginConfig.h).
  std::string accountConfig;
  std::vector<std::string> accountSettings;
};

bool ParseAppOptions(int argc, char** argv, AppOptions& out, std::string& error);
const char* AppOptionsUsage();
