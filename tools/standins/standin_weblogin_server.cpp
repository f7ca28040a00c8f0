// standin_weblogin_server: the web-login service on 127.0.0.1. Every POST under
// its base path is a successful login that leads to the given game server,
// until SIGINT or SIGTERM; over https with a certificate and its key. Prints
// "web login: <base url>" once it listens.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>

#include "SessionKeys.h"
#include "StandInWorld.h"
#include "ToolMain.h"
#include "support/WebLoginServer.h"

static const char* kUsage =
    "usage: standin_weblogin_server --game-port PORT [--game-host HOST] [--base-path PATH]\n"
    "  --game-port PORT   the game server's port that every login answers\n"
    "  --game-host HOST   its address (default: 127.0.0.1)\n"
    "  --base-path PATH   the service's base path (default: /api/auth)\n"
    "  --first-login      answer that the account logs in for the first time\n"
    "  --no-tutorial      answer that the battle tutorial was not played yet\n"
    "  --world FILE       answer each account's tutorial log as the game server recorded it in its\n"
    "                     state FILE (standin_game_server --state FILE; none yet for a new account)\n"
    "  --tls-cert FILE    serve https with this certificate (PEM; for 127.0.0.1) ...\n"
    "  --tls-key FILE     ... and its private key (PEM)\n"
    "  --help\n"
    "Each login gets a session key for its login id, made with the secret in the environment\n"
    "variable STANDIN_SESSION_SECRET (the game server checks keys with the same secret).\n"
    "Listens on a free port of 127.0.0.1 and prints \"web login: http://127.0.0.1:PORT<base path>\" (https with TLS).\n"
    "Stops on SIGINT or SIGTERM.\n";

int main(int argc, char** argv) {
  standins::ToolArgs args;
  std::string error;
  if (!standins::ParseToolArgs(argc, argv, {"--game-port", "--game-host", "--base-path", "--world", "--tls-cert", "--tls-key"},
                               {"--first-login", "--no-tutorial"}, args, error)) {
    std::fprintf(stderr, "standin_weblogin_server: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  if (args.Has("--help")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  const std::string portText = args.Get("--game-port");
  int port = 0;
  auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
  if (ec != std::errc() || end != portText.data() + portText.size() || port <= 0 || port > 65535) {
    std::fprintf(stderr, "standin_weblogin_server: --game-port needs a port number\n%s", kUsage);
    return 2;
  }
  const char* secret = std::getenv(standins::SessionKeys::kSecretVariable);
  if (!secret || !*secret) {
    std::fprintf(stderr, "standin_weblogin_server: %s is not set\n%s", standins::SessionKeys::kSecretVariable, kUsage);
    return 2;
  }
  const testsupport::TlsFiles tls{args.Get("--tls-cert"), args.Get("--tls-key")};
  if (tls.certFile.empty() != tls.keyFile.empty()) {
    std::fprintf(stderr, "standin_weblogin_server: --tls-cert and --tls-key go together\n%s", kUsage);
    return 2;
  }
  const standins::SessionKeys keys(secret);
  standins::BlockStopSignals();
  std::unique_ptr<testsupport::WebLoginServer> made;
  try {
    made = std::make_unique<testsupport::WebLoginServer>(args.Get("--base-path", "/api/auth"), tls);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "standin_weblogin_server: %s\n", e.what());
    return 1;
  }
  testsupport::WebLoginServer& server = *made;
  testsupport::WebLoginServer::AuthResult r;
  r.Ip = args.Get("--game-host", "127.0.0.1");
  r.Port = port;
  r.FirstLogin = args.Has("--first-login");
  if (!args.Has("--no-tutorial")) r.TutorialLog = {1000};
  standins::TutorialLogOf recorded;
  if (args.Has("--world"))
    recorded = [file = args.Get("--world")](const std::string& loginId) {
      std::string error;
      auto account = standins::StandInWorld::ReadAccount(file, loginId, &error);
      // No file yet: the world has had no change, so no account.
      if (!error.empty() && std::filesystem::exists(file))
        std::fprintf(stderr, "standin_weblogin_server: %s\n", error.c_str());
      return account ? account->tutorialLog : std::vector<int32_t>{};
    };
  server.SetDefault([&keys, r, recorded](const testsupport::WebLoginServer::Received& request) {
    return standins::AnswerLogin(keys, r, request.body, recorded);
  });
  std::printf("web login: %s\n", server.BaseUrl().c_str());
  std::fflush(stdout);
  standins::WaitForStopSignal();
  std::printf("web login: stopped after %zu login(s)\n", server.RequestCount());
  return 0;
}
