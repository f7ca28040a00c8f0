// standin_patch_server: serves a folder over HTTP on 127.0.0.1 as the patch
// server does (the packed sample content by default), until SIGINT or SIGTERM;
// over https with a certificate and its key. Prints "patch server: <root url>"
// once it listens.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>

#include "ToolMain.h"
#include "support/FolderHttpServer.h"

static const char* kUsage =
    "usage: standin_patch_server --folder DIR [--root PATH] [--tls-cert FILE --tls-key FILE]\n"
    "  --folder DIR     the folder served (the pack tool's output: DIR/<root>/AssetBundles/<platform>/...)\n"
    "  --root PATH      the path under which the client looks (default: resource/live); printed in the URL\n"
    "  --tls-cert FILE  serve https with this certificate (PEM; for 127.0.0.1) ...\n"
    "  --tls-key FILE   ... and its private key (PEM)\n"
    "  --help\n"
    "Listens on a free port of 127.0.0.1 and prints \"patch server: http://127.0.0.1:PORT/<root>\" (https with TLS);\n"
    "GET /<file> answers the file or 404. Stops on SIGINT or SIGTERM.\n";

int main(int argc, char** argv) {
  standins::ToolArgs args;
  std::string error;
  if (!standins::ParseToolArgs(argc, argv, {"--folder", "--root", "--tls-cert", "--tls-key"}, {}, args, error)) {
    std::fprintf(stderr, "standin_patch_server: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  if (args.Has("--help")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  const std::string folder = args.Get("--folder");
  if (folder.empty() || !std::filesystem::is_directory(folder)) {
    std::fprintf(stderr, "standin_patch_server: --folder needs an existing folder\n%s", kUsage);
    return 2;
  }
  const testsupport::TlsFiles tls{args.Get("--tls-cert"), args.Get("--tls-key")};
  if (tls.certFile.empty() != tls.keyFile.empty()) {
    std::fprintf(stderr, "standin_patch_server: --tls-cert and --tls-key go together\n%s", kUsage);
    return 2;
  }
  standins::BlockStopSignals();
  std::unique_ptr<testsupport::FolderHttpServer> server;
  try {
    server = std::make_unique<testsupport::FolderHttpServer>(folder, tls);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "standin_patch_server: %s\n", e.what());
    return 1;
  }
  std::printf("patch server: %s\n", server->Url(args.Get("--root", "resource/live")).c_str());
  std::fflush(stdout);
  standins::WaitForStopSignal();
  std::printf("patch server: stopped after %d request(s)\n", server->TotalRequests());
  return 0;
}
