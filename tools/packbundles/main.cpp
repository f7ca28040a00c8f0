// pack_bundles: packs a content folder into the files of a patch server.
//
//   pack_bundles --content DIR --output DIR [--version V] [--client-version X]
//                [--folder AssetBundles] [--platform Android] [--mdb NAME]...
//                [--lobby NAME]... [--server-check N] [--server-check-message TEXT]
//                [--package-url URL] [--revision R]

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string>

#include "PatchPacker.h"

// Fills one Options value from the command line, then hands it to Pack. A repeated option
// overwrites its earlier value, except `--mdb` and `--lobby`, which append to their lists. The
// exit status is 2 for a refused command line, 1 when Pack fails with its reason in `error`, and 0
// on success.
int main(int argc, char** argv) {
  patchpack::Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Advances the loop's own `i`, so the option's value is consumed here and the loop goes on
    // with the word after it.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "missing value after " << a << "\n";
        // The lambda has to return a string, so it cannot pass a status back through main; it ends
        // the process instead.
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--content") o.contentDir = value();
    else if (a == "--output") o.outputDir = value();
    else if (a == "--version") o.resourceVersion = value();
    else if (a == "--client-version") o.clientVersion = value();
    else if (a == "--folder") o.folder = value();
    else if (a == "--platform") o.platform = value();
    else if (a == "--mdb") o.mdbBundles.push_back(value());
    else if (a == "--lobby") o.lobbyBundles.push_back(value());
    else if (a == "--server-check") {
      const std::string v = value();
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), o.serverCheck);
      // from_chars stops at the first character that does not belong to the number, so `12x`
      // parses as 12 and only the comparison with the end refuses it. An empty or overflowing
      // value is caught by `ec`.
      if (ec != std::errc() || end != v.data() + v.size()) {
        std::cerr << "--server-check needs a whole number, got " << v << "\n";
        return 2;
      }
    }
    else if (a == "--server-check-message") o.serverCheckMessage = value();
    else if (a == "--package-url") o.packageUrl = value();
    else if (a == "--revision") o.revision = value();
    else {
      std::cerr << "unknown option " << a << "\n";
      return 2;
    }
  }
  if (o.contentDir.empty() || o.outputDir.empty()) {
    std::cerr << "usage: pack_bundles --content DIR --output DIR [--version V] ...\n";
    return 2;
  }
  patchpack::Report report;
  std::string error;
  if (!patchpack::Pack(o, &report, &error)) {
    std::cerr << "pack_bundles: " << error << "\n";
    return 1;
  }
  for (const auto& [name, hash] : report.bundleHashes)
    std::cout << name << " " << report.bundleSizes[name] << " " << hash << "\n";
  std::cout << "written to " << report.versionDir << "\n";
  return 0;
}
