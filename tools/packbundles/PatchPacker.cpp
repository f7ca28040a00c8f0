/*
 * Turns a content folder into the bundle files and lists of one patch version. Pack first gathers
 * everything in memory: resource files, made icons and scenes are each assigned to a bundle by
 * name and added to that bundle's writer. Text pictures and text sounds are converted to PNG and
 * WAVE on the way. Then each bundle is serialized, hashed, entered in both the manifest and the
 * patch list, and written. The manifest, the patch list and the version file follow in that order,
 * because they describe the bundles already written.
 */
#include "PatchPacker.h"

#include <boost/json.hpp>
#include <png.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "engine/AssetBundle.h"
#include "engine/File.h"
#include "engine/Resources.h"
#include "startup/GAssetBundlePatchInfo.h"

namespace patchpack {

namespace fs = std::filesystem;
namespace json = boost::json;

namespace {

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char can hold for bytes above 127.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The bundle of a resource path by the naming rule.
std::string BundleOfPath(const std::string& path) {
  // The last path part is dropped and the rest names the bundle: "UI/Common/Btn" gives
  // "ui-common.pack". A path without a slash has no folder, so its own name is used: "Logo" gives
  // "logo.pack".
  size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(0, slash);
  std::replace(name.begin(), name.end(), '/', '-');
  return Lower(name) + ".pack";
}

// A missing file counts as success and leaves out empty, which makes each of these files optional.
// A file that exists but cannot be read, does not parse or holds something other than an object is
// an error.
bool ReadJsonObject(const std::string& file, json::object& out, std::string* error) {
  if (!engine::File::Exists(file)) return true;
  auto text = engine::File::ReadAllBytes(file);
  boost::system::error_code ec;
  json::value v = text ? json::parse(*text, ec) : json::value();
  if (!text || ec || !v.is_object()) {
    if (error) *error = file + " is not a JSON object";
    return false;
  }
  out = v.get_object();
  return true;
}

// Works in one pass over the source, so the "&" of an entity just written is not escaped again.
// The apostrophe stays as it is because the values go between double quotes.
std::string XmlEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

// rgb must hold width * height * 3 bytes, rows from the top without padding; the row stride of 0
// tells libpng to work it out from the width.
bool EncodePng(unsigned width, unsigned height, const std::vector<unsigned char>& rgb, std::string& png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // With a null buffer libpng only reports the size needed. The second call writes into the buffer
  // of that size and sets size to the bytes really written, hence the second resize.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) return false;
  png.resize(size);
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr)) return false;
  png.resize(size);
  return true;
}

// A picture kept as text, a plain PPM ("P3", width, height, the largest value,
// then red, green and blue of every pixel; "#" starts a comment), as a PNG.
bool PngOfPlainPpm(const std::string& text, std::string& png, std::string& why) {
  std::vector<long> numbers;
  std::string magic;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '#') {
      i = text.find('\n', i);
      if (i == std::string::npos) break;
    } else if (std::isspace(c)) {
      ++i;
    } else {
      // A word also ends at "#", so "12#note" yields 12 and the comment is skipped on the next
      // round. At the end of the text find_first_of gives npos, which min cuts to the text size.
      const size_t end = std::min(text.size(), text.find_first_of(" \t\r\n#", i));
      const std::string word = text.substr(i, end - i);
      i = end;
      if (magic.empty()) {
        magic = word;
        continue;
      }
      // Six digits at most keep stol within range, and the digit test refuses signs and fractions.
      if (word.size() > 6 || !std::all_of(word.begin(), word.end(), [](unsigned char d) { return std::isdigit(d); })) {
        why = "not a number: " + word;
        return false;
      }
      numbers.push_back(std::stol(word));
    }
  }
  // Three numbers must be present before the header is read from the first three places below.
  if (magic != "P3" || numbers.size() < 3) {
    why = "not a plain PPM picture (P3)";
    return false;
  }
  const long width = numbers[0], height = numbers[1], top = numbers[2];
  // The limits are tested before the product, which therefore stays at or below 4096 * 4096 * 3 =
  // 50331648 and fits a 32-bit long. A 2 by 2 picture needs 3 + 12 = 15 numbers exactly.
  if (width < 1 || height < 1 || width > 4096 || height > 4096 || top < 1 || top > 255 ||
      numbers.size() != 3 + static_cast<size_t>(width * height * 3)) {
    why = "a PPM picture whose size, largest value or pixel count does not fit";
    return false;
  }
  std::vector<unsigned char> rgb;
  for (size_t k = 3; k < numbers.size(); ++k) {
    if (numbers[k] > top) {
      why = "a PPM value above the largest";
      return false;
    }
    // Scales to the full byte range, multiplying first so that the integer division keeps the
    // fraction: with a largest value of 15, 7 becomes 7 * 255 / 15 = 119, where 7 / 15 would give
    // 0.
    rgb.push_back(static_cast<unsigned char>(numbers[k] * 255 / top));
  }
  if (!EncodePng(static_cast<unsigned>(width), static_cast<unsigned>(height), rgb, png)) {
    why = "the PNG encoder refused the picture";
    return false;
  }
  return true;
}

// A made icon: a small square of a colour of its own, taken from the name,
// with a lighter middle, so that two icons never look alike by accident.
std::string PngOfIconName(const std::string& name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  // Each channel takes seven bits from a different byte of the hash and lies in 64 to 191. The
  // middle adds 64 and reaches at most 255, so it is lighter without wrapping around.
  const unsigned char r = static_cast<unsigned char>(64 + (h & 0x7F)), g = static_cast<unsigned char>(64 + ((h >> 8) & 0x7F)),
                      b = static_cast<unsigned char>(64 + ((h >> 16) & 0x7F));
  constexpr unsigned kSide = 4;
  std::vector<unsigned char> rgb;
  for (unsigned y = 0; y < kSide; ++y)
    for (unsigned x = 0; x < kSide; ++x) {
      // With a side of 4 the middle is the 2 by 2 block at x and y of 1 and 2, and the other 12
      // pixels form the border.
      const bool middle = x > 0 && x < kSide - 1 && y > 0 && y < kSide - 1;
      for (unsigned char v : {r, g, b}) rgb.push_back(middle ? static_cast<unsigned char>(v + 64) : v);
    }
  std::string png;
  EncodePng(kSide, kSide, rgb, png);
  return png;
}

// A sound kept as text: its length in seconds ("#" starts a comment), as a
// silent RIFF/WAVE clip of that length (8-bit mono, 8000 samples a second).
bool WaveOfClipText(const std::string& text, std::string& wave, std::string& why) {
  std::string words;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '#') {
      // i lands on the line break, which the loop then steps over; the blank added below stands in
      // for it and keeps words on both sides of a comment apart.
      i = text.find('\n', i);
      if (i == std::string::npos) break;
      words += ' ';
    } else {
      words += text[i];
    }
  }
  const size_t first = words.find_first_not_of(" \t\r\n");
  const size_t last = words.find_last_not_of(" \t\r\n");
  const std::string word = first == std::string::npos ? "" : words.substr(first, last - first + 1);
  double seconds = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), seconds);
  // The whole text must be one number, so "0.5 0.7" fails. Writing !(seconds > 0) also refuses
  // NaN, which from_chars accepts and which compares false with everything; infinity fails the
  // upper limit.
  if (word.empty() || ec != std::errc() || end != word.data() + word.size() || !(seconds > 0) || seconds > 60) {
    why = "not a clip's length in seconds (above 0, at most 60): " + word;
    return false;
  }
  constexpr uint32_t kRate = 8000;
  // One sample is one byte here, so this count is also the size of the data: 0.5 seconds give
  // 4000. The limit of 60 seconds caps it at 480000.
  const auto samples = static_cast<uint32_t>(std::lround(seconds * kRate));
  // WAVE numbers are stored lowest byte first on any host: 8000, which is 0x1F40, goes out as 40
  // 1F 00 00.
  auto u32 = [&](uint32_t v) {
    for (int k = 0; k < 4; ++k) wave.push_back(static_cast<char>(v >> (8 * k)));
  };
  auto u16 = [&](uint16_t v) {
    wave.push_back(static_cast<char>(v));
    wave.push_back(static_cast<char>(v >> 8));
  };
  wave = "RIFF";
  u32(36 + samples);
  wave += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate);  // bytes a second
  u16(1);      // block
  u16(8);      // bits
  wave += "data";
  u32(samples);
  wave.append(samples, static_cast<char>(0x80));  // 8-bit silence
  if (samples & 1u) wave.push_back('\0');        // chunks are padded to even sizes
  return true;
}

}  // namespace

// Problems in the content's JSON files, pictures, sounds and icon lists stop the run before
// anything is written. A failure in the later bundle loop leaves the bundles written so far on
// disk. Both report and error may be null.
bool Pack(const Options& o, Report* report, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  json::object different, deps;
  if (!ReadJsonObject(engine::File::Combine(o.contentDir, "DifferentPack.json"), different, error)) return false;
  if (!ReadJsonObject(engine::File::Combine(o.contentDir, "Dependencies.json"), deps, error)) return false;
  json::object icons;
  if (!ReadJsonObject(engine::File::Combine(o.contentDir, "Icons.json"), icons, error)) return false;
  json::object sceneBundles;
  if (!ReadJsonObject(engine::File::Combine(o.contentDir, "SceneBundles.json"), sceneBundles, error)) return false;
  // The bundle of each scene a SceneBundles entry lists.
  std::map<std::string, std::string> bundleOfScene;
  // Turns the lists around for lookup by scene name. A scene named in two lists goes to the later
  // one, and entries that are not strings are passed over. The bundle name is used as written, so
  // it must carry its own ending.
  for (const auto& [bundle, names] : sceneBundles) {
    if (!names.is_array()) return fail("SceneBundles.json: " + std::string(bundle) + " needs a list of scene names");
    for (const auto& n : names.get_array())
      if (n.is_string()) bundleOfScene[std::string(n.get_string())] = std::string(bundle);
  }

  // The map keeps the bundles in name order, which fixes the order of the patch list too.
  std::map<std::string, engine::AssetBundleWriter> bundles;
  std::error_code ec;
  fs::path resources = fs::path(o.contentDir) / "Resources";
  std::vector<fs::path> files;
  if (fs::is_directory(resources, ec))
    for (auto& e : fs::recursive_directory_iterator(resources, ec))
      if (e.is_regular_file()) files.push_back(e.path());
  // Directory iteration has no set order; sorting hands the assets to the writers in the same
  // order on every run.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    std::string rel = fs::relative(f, resources, ec).generic_string();
    std::string ext = f.extension().string();
    std::string path = rel.substr(0, rel.size() - ext.size());
    auto bytes = engine::File::ReadAllBytes(f.string());
    if (!bytes) return fail("cannot read " + f.string());
    if (ext == ".ppm") {
      // A picture kept as text travels as the PNG of its path.
      std::string png, why;
      if (!PngOfPlainPpm(*bytes, png, why)) return fail(f.string() + ": " + why);
      // Bytes, ext and rel change together: the asset kind, the asset name and the DifferentPack
      // lookup below all go by the converted form. An override for Btn.ppm must therefore be keyed
      // "Btn.png".
      bytes = std::move(png);
      ext = ".png";
      rel = path + ext;
    } else if (ext == ".clip") {
      // A sound kept as text travels as the clip of its path.
      std::string wave, why;
      if (!WaveOfClipText(*bytes, wave, why)) return fail(f.string() + ": " + why);
      bytes = std::move(wave);
      ext = ".wav";
      rel = path + ext;
    }
    std::string bundle = BundleOfPath(path);
    // The key is the resource path with its extension, in its original case. The value lacks
    // ".pack" and is not lowered: "ui-shared" gives "ui-shared.pack".
    if (const auto* d = different.if_contains(rel); d && d->is_string()) bundle = std::string(d->get_string()) + ".pack";
    if (!bundles[bundle].Add(engine::KindOfExtension(ext), "Assets/ResourceData/" + rel, std::move(*bytes)))
      return fail("bad or repeated asset name " + rel);
  }
  // The made icons: each name of a folder's list becomes the PNG of
  // <folder>/<name> in the folder's bundle.
  for (const auto& [folder, names] : icons) {
    const std::string dir(folder);
    // A trailing slash is refused because the join below adds one, and "UI//A.png" would be a
    // different asset name.
    if (!names.is_array() || dir.empty() || dir.back() == '/' || !engine::Resources::IsValidPath(dir))
      return fail("Icons.json: " + dir + " needs a resource folder and a list of icon names");
    for (const auto& n : names.get_array()) {
      const std::string name = n.is_string() ? std::string(n.get_string()) : std::string();
      // A slash would move the icon into another folder and so another bundle; a dot would blur
      // where the name ends and the extension starts.
      if (name.empty() || name.find('/') != std::string::npos || name.find('.') != std::string::npos)
        return fail("Icons.json: " + dir + " lists a bad icon name " + json::serialize(n));
      const std::string rel = dir + "/" + name + ".png";
      std::string bundle = BundleOfPath(dir + "/" + name);
      if (const auto* d = different.if_contains(rel); d && d->is_string()) bundle = std::string(d->get_string()) + ".pack";
      if (!bundles[bundle].Add(engine::AssetKind::Texture, "Assets/ResourceData/" + rel, PngOfIconName(name)))
        return fail("Icons.json: repeated icon " + rel);
    }
  }
  fs::path scenes = fs::path(o.contentDir) / "Scenes";
  std::vector<fs::path> sceneFiles;
  if (fs::is_directory(scenes, ec))
    for (auto& e : fs::directory_iterator(scenes, ec))
      if (e.is_regular_file() && e.path().extension() == ".scene") sceneFiles.push_back(e.path());
  std::sort(sceneFiles.begin(), sceneFiles.end());
  for (const auto& f : sceneFiles) {
    std::string name = f.stem().string();
    auto bytes = engine::File::ReadAllBytes(f.string());
    if (!bytes) return fail("cannot read " + f.string());
    auto grouped = bundleOfScene.find(name);
    // A scene in no list gets a bundle of its own: "Field01" goes to "field01.map".
    const std::string bundle = grouped != bundleOfScene.end() ? grouped->second : Lower(name) + ".map";
    bundles[bundle].Add(engine::AssetKind::Scene, "Assets/Scenes/" + name + ".scene", std::move(*bytes));
  }

  std::string platformDir = engine::File::Combine(engine::File::Combine(o.outputDir, o.folder), o.platform);
  std::string versionDir = platformDir + "/VERSIONS/V" + o.resourceVersion;
  if (!engine::File::CreateDirectories(versionDir)) return fail("cannot create " + versionDir);

  engine::AssetBundleManifest manifest;
  GAssetBundlePatchInfo list;
  list.m_Revision = o.revision;
  auto listed = [](const std::vector<std::string>& v, const std::string& n) { return std::find(v.begin(), v.end(), n) != v.end(); };
  for (auto& [name, writer] : bundles) {
    // Names taken from DifferentPack and SceneBundles are tested here, before they become part of
    // a file path.
    if (!GAssetBundlePatchInfo::IsValidBundleName(name)) return fail("bundle name not allowed: " + name);
    std::string bytes = writer.ToBytes();
    // Hash and size are taken from the very bytes written below. The manifest and the patch list
    // must carry the same hash, so both get it from here.
    engine::Hash128 hash = engine::Hash128::Compute(bytes);
    engine::AssetBundleManifest::Entry entry;
    entry.hash = hash;
    if (const auto* d = deps.if_contains(name); d && d->is_array())
      for (const auto& dep : d->get_array())
        if (dep.is_string()) entry.dependencies.emplace_back(dep.get_string());
    manifest.bundles[name] = entry;
    GFileInfo info;
    info.m_Size = static_cast<int64_t>(bytes.size());
    info.m_Hash = hash.ToString();
    // The first match wins, so a ".map" bundle named in mdbBundles goes to m_MDB and not to
    // m_Stage. The result must stay a reference: the entry is added to the list itself, and the
    // address comparison below depends on it. Bundles of 1000 bytes in m_MDB, 300 in m_Resource
    // and 200 in m_Stage give a total of 500.
    auto& group = listed(o.mdbBundles, name)     ? list.m_MDB
                  : listed(o.lobbyBundles, name) ? list.m_Lobby
                  : name.ends_with(".map")      ? list.m_Stage
                                                : list.m_Resource;
    group.emplace_back(name, info);
    // The total is what the patch step downloads: the master data comes with
    // the title step and the lobby bundles are not fetched there.
    if (&group == &list.m_Resource || &group == &list.m_Stage) list.m_TotalPatchSize += info.m_Size;
    if (!engine::File::WriteAllBytesAtomic(versionDir + "/" + name, bytes)) return fail("cannot write " + name);
    if (report) {
      report->bundleHashes[name] = info.m_Hash;
      report->bundleSizes[name] = bytes.size();
    }
  }
  // The pairs are passed on as the content has them, so the bundle name here is without the
  // ".pack" added during packing.
  for (const auto& [k, v] : different)
    if (v.is_string()) list.m_DifferentPack.emplace_back(std::string(k), std::string(v.get_string()));

  // Built after the loop, once every bundle has its entry. PATCH itself appears neither in the
  // patch list nor in the total size.
  engine::AssetBundleWriter manifestBundle;
  manifestBundle.Add(engine::AssetKind::Manifest, "AssetBundleManifest", manifest.ToJson());
  if (!engine::File::WriteAllBytesAtomic(versionDir + "/PATCH", manifestBundle.ToBytes())) return fail("cannot write PATCH");
  if (!engine::File::WriteAllBytesAtomic(versionDir + "/PatchInfo", list.ToJson())) return fail("cannot write PatchInfo");
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<VersionInfo>\n  <Version ClientVersion=\"" +
                    XmlEscape(o.clientVersion) + "\" ResourceVersion=\"" + XmlEscape(o.resourceVersion) +
                    "\" PackageUrl=\"" + XmlEscape(o.packageUrl) + "\" ServerCheck=\"" + std::to_string(o.serverCheck) +
                    "\" ServerCheckMessage=\"" + XmlEscape(o.serverCheckMessage) + "\" />\n</VersionInfo>\n";
  // Written last, so that a failure in any earlier step leaves the previous version file in place.
  if (!engine::File::WriteAllBytesAtomic(platformDir + "/VersionInfo.xml", xml)) return fail("cannot write VersionInfo.xml");
  // Set only on full success, whereas the hashes and sizes fill up bundle by bundle and may be
  // partial after a failure.
  if (report) report->versionDir = versionDir;
  return true;
}

}  // namespace patchpack
