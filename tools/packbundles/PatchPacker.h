#pragma once
// Packs a content folder into the files of a patch server:
//
//   <content>/Resources/<path>.<ext>   assets addressed by resource path (a
//                                      picture kept as text, <path>.ppm, a plain
//                                      PPM, becomes the asset <path>.png; a sound
//                                      kept as text, <path>.clip, its length in
//                                      seconds, becomes the silent clip <path>.wav)
//   <content>/Scenes/<Name>.scene      scene templates
//   <content>/DifferentPack.json       optional {"UI/Common/Btn.prefab": "ui-shared"}
//   <content>/Dependencies.json        optional {"field01.map": ["effects.pack"]}
//   <content>/SceneBundles.json        optional {"preprocess.map": ["CharacterSelect", "OpenField"]}
//   <content>/Icons.json               optional {"UI/Textures/Cards": ["Card_Smash"]}: icons made
//                                      at pack time, each the asset <folder>/<name>.png (a
//                                      small square of a colour of its own)
//
// Each resource folder becomes one bundle named by the naming rule
// (lower case, "/" → "-", + ".pack"; the asset "Assets/ResourceData/" + path +
// ext), unless DifferentPack names another; each scene becomes the bundle
// lower-case(Name) + ".map", unless SceneBundles puts it into a bundle of
// several scenes. Written below <output>:
//   <folder>/<platform>/VersionInfo.xml
//   <folder>/<platform>/VERSIONS/V<version>/<bundles>, PATCH (the manifest), PatchInfo
// Bundles of the folders listed as master data go to the list's m_MDB, those of
// the lobby folders to m_Lobby, scenes to m_Stage and the rest to m_Resource.

#include <map>
#include <string>
#include <vector>

namespace patchpack {

struct Options {
  std::string contentDir;
  std::string outputDir;
  std::string folder = "AssetBundles";
  std::string platform = "Android";
  std::string resourceVersion = "1";
  std::string clientVersion = "1.0";
  std::string packageUrl;
  int serverCheck = 0;
  std::string serverCheckMessage;
  std::string revision;
  std::vector<std::string> mdbBundles;    // bundle names for m_MDB
  std::vector<std::string> lobbyBundles;  // bundle names for m_Lobby
};

struct Report {
  std::map<std::string, std::string> bundleHashes;  // bundle name → hash text
  std::map<std::string, uint64_t> bundleSizes;
  std::string versionDir;  // <output>/<folder>/<platform>/VERSIONS/V<version>
};

// False with the reason when the content cannot be packed.
bool Pack(const Options& options, Report* report, std::string* error);

}  // namespace patchpack
