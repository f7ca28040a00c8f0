// Every window the client opens by class name is a window class the client
// registers: the names the code hands to the window manager by name (string
// literals, the named constants that hold them, and the names its own helpers
// pass on), the windows the sample tutorials wait for, and the windows the
// road scripts wait for or play until (or a top-level panel of a sample
// scene, such as the launcher's).

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "masterdata/enumtables/DBC_Type_TutorialCondition.h"
#include "masterdata/tables/DBC_Tutorial.h"
#include "masterdata/types/Type_Tutorial.h"
#include "support/EngineTest.h"
#include "support/MasterData.h"
#include "ui/framework/GUIWindowBase.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(CLIENT_DATA_DIR).parent_path();

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Where a name was found, for the failure message.
using Found = std::map<std::string, std::set<std::string>>;

void Add(Found& found, const std::string& name, const fs::path& file, size_t offset, const std::string& text) {
  const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n') + 1;
  found[name].insert(fs::relative(file, kRoot).string() + ":" + std::to_string(line));
}

// The window manager's calls by class name.
const char* const kByName = "ShowUIByName|LoadUIByName|CloseUIByName|IsVisibleByName|GetUIByName|FadeUIOf";

// The names the client's code passes by class name, with where.
Found NamesInCode() {
  std::vector<fs::path> files;
  for (const char* dir : {"src", "app"})
    for (const auto& e : fs::recursive_directory_iterator(kRoot / dir))
      if (e.is_regular_file() && (e.path().extension() == ".cpp" || e.path().extension() == ".h"))
        files.push_back(e.path());
  std::sort(files.begin(), files.end());

  // Every string constant "kName = "Value"" of the tree, by the file that defines it.
  const std::regex constant(R"re(\b(k\w+)\s*=\s*"([A-Za-z_]\w*)")re");
  std::map<std::string, std::vector<std::pair<fs::path, std::string>>> constants;
  std::map<fs::path, std::string> texts;
  std::vector<std::string> entries;
  for (std::stringstream names(kByName); !names.eof();) {
    std::string name;
    std::getline(names, name, '|');
    entries.push_back(name + "(");
  }
  std::map<fs::path, std::string> callers;  // the files with a call by name
  for (const fs::path& f : files) {
    std::string text = Read(f);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      if (line.find("constexpr") == std::string::npos) continue;
      std::smatch m;
      if (std::regex_search(line, m, constant)) constants[m[1]].emplace_back(f, m[2]);
    }
    if (std::any_of(entries.begin(), entries.end(),
                    [&](const std::string& e) { return text.find(e) != std::string::npos; }))
      callers.emplace(f, text);
    texts.emplace(f, std::move(text));
  }
  // A constant's value as the file using it sees it: its own definition, its
  // header's, the named class's header's, else every definition of the name.
  auto resolve = [&](const fs::path& user, const std::string& cls, const std::string& name) {
    std::vector<std::string> values;
    const auto it = constants.find(name);
    if (it == constants.end()) return values;
    auto pick = [&](auto&& match) {
      for (const auto& [file, value] : it->second)
        if (match(file)) values.push_back(value);
      return !values.empty();
    };
    fs::path header = user;
    header.replace_extension(".h");
    if (pick([&](const fs::path& f) { return f == user || f == header; })) return values;
    if (!cls.empty() && pick([&](const fs::path& f) {
          return texts[f].find("class " + cls + " ") != std::string::npos ||
                 texts[f].find("struct " + cls + " ") != std::string::npos;
        }))
      return values;
    pick([](const fs::path&) { return true; });
    return values;
  };

  Found found;
  for (const auto& [file, text] : callers) {
    // The calls by name, then the file's own helpers that hand a parameter on
    // to one of them (found again until no new one appears).
    std::string calls = kByName;
    const std::regex helper(
        R"(\b(?:\w+::)?(\w+)\s*\(\s*(?:const\s+char\s*\*|std::string_view|const\s+std::string\s*&)\s*(\w+)\s*[,)][^;{]*\{)");
    for (bool grew = true; grew;) {
      grew = false;
      const std::regex call("\\b(?:" + calls + ")\\s*\\(\\s*(\\w+)\\s*[,)]");
      for (std::sregex_iterator it(text.begin(), text.end(), helper), end; it != end; ++it) {
        const std::string name = (*it)[1], param = (*it)[2];
        if (std::regex_search(calls, std::regex("(^|\\|)" + name + "($|\\|)"))) continue;
        const size_t body = static_cast<size_t>(it->position() + it->length());
        const std::string head = text.substr(body, 400);
        for (std::sregex_iterator c(head.begin(), head.end(), call); c != end; ++c)
          if ((*c)[1] == param) {
            calls += "|" + name;
            grew = true;
            break;
          }
      }
    }
    // Literal and constant arguments, and a variable's literals and constants.
    const std::regex argument("\\b(?:" + calls +
                              R"re()\s*\(\s*(?:"([A-Za-z_]\w*)"|((?:\w+::)*)(k\w+)\b|(\w+)\s*[,)]))re");
    for (std::sregex_iterator it(text.begin(), text.end(), argument), end; it != end; ++it) {
      const size_t at = static_cast<size_t>(it->position());
      if ((*it)[1].matched) {
        Add(found, (*it)[1], file, at, text);
      } else if ((*it)[3].matched) {
        std::string cls = (*it)[2];
        if (cls.size() > 2) cls = cls.substr(0, cls.size() - 2);
        if (const auto sep = cls.rfind("::"); sep != std::string::npos) cls = cls.substr(sep + 2);
        for (const std::string& v : resolve(file, cls, (*it)[3])) Add(found, v, file, at, text);
      } else if ((*it)[4].matched) {
        const std::string var = (*it)[4];
        const std::regex assigned("\\b" + var + R"re(\s*=\s*(?:"([A-Za-z_]\w*)"|(k\w+)\b))re");
        for (std::sregex_iterator a(text.begin(), text.end(), assigned); a != end; ++a) {
          if ((*a)[1].matched)
            Add(found, (*a)[1], file, static_cast<size_t>(a->position()), text);
          else
            for (const std::string& v : resolve(file, "", (*a)[2]))
              Add(found, v, file, static_cast<size_t>(a->position()), text);
        }
        const std::regex listed("\\b" + var + R"(\s*:\s*\{([^}]*)\})");
        const std::regex literal(R"x("([A-Za-z_]\w*)")x");
        for (std::sregex_iterator l(text.begin(), text.end(), listed); l != end; ++l) {
          const std::string items = (*l)[1];
          for (std::sregex_iterator n(items.begin(), items.end(), literal); n != end; ++n)
            Add(found, (*n)[1], file, static_cast<size_t>(l->position()), text);
        }
      }
    }
  }
  return found;
}

// The windows the road scripts name: "wait window|closed NAME", "play-cards
// until NAME", "when|unless window NAME:" ("A|B" lists several).
Found NamesInRoads() {
  Found found;
  const std::regex step(
      R"((?:\bwait\s+(?:window|closed)|\bplay-cards\s+until|\b(?:when|unless)\s+window)\s+([^\s:#]+))");
  for (const auto& e : fs::directory_iterator(kRoot / "scripts" / "road")) {
    if (e.path().extension() != ".touch") continue;
    const std::string text = Read(e.path());
    std::istringstream lines(text);
    std::string line;
    size_t offset = 0;
    while (std::getline(lines, line)) {
      const std::string code = line.substr(0, line.find('#'));
      for (std::sregex_iterator it(code.begin(), code.end(), step), end; it != end; ++it) {
        std::stringstream names((*it)[1].str());
        for (std::string name; std::getline(names, name, '|');)
          if (!name.empty()) Add(found, name, e.path(), offset, text);
      }
      offset += line.size() + 1;
    }
  }
  return found;
}

// The names of the objects with a panel in the sample scenes.
std::set<std::string> ScenePanels() {
  std::set<std::string> names;
  std::function<void(const boost::json::object&)> walk = [&](const boost::json::object& o) {
    if (const auto* comps = o.if_contains("components"))
      for (const auto& c : comps->as_array())
        if (c.as_object().at("type") == "Panel") names.insert(std::string(o.at("name").as_string()));
    if (const auto* children = o.if_contains("children"))
      for (const auto& c : children->as_array()) walk(c.as_object());
  };
  for (const fs::path& dir : {kRoot / "data" / "Scenes", kRoot / "data" / "Content" / "Scenes"}) {
    if (!fs::exists(dir)) continue;
    for (const auto& e : fs::recursive_directory_iterator(dir))
      if (e.path().extension() == ".scene") {
        const boost::json::value scene = boost::json::parse(Read(e.path()));
        for (const auto& root : scene.at("roots").as_array()) walk(root.as_object());
      }
  }
  return names;
}

class WindowNamesTest : public testsupport::EngineTest {
 protected:
  // The registered classes that are windows (or, with `parts`, window parts).
  static std::set<std::string> Registered(bool parts) {
    std::set<std::string> names;
    const engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    for (const std::string& name : registry.Names()) {
      const engine::ComponentType* type = registry.Find(name);
      if (!type || !type->create) continue;
      std::unique_ptr<engine::Component> made = type->create();
      const bool ok = parts ? dynamic_cast<GUIWndBase*>(made.get()) != nullptr
                            : dynamic_cast<GUIWindowBase*>(made.get()) != nullptr;
      if (ok) names.insert(type->name);
    }
    return names;
  }
  static std::string Missing(const Found& found, const std::function<bool(const std::string&)>& known) {
    std::string out;
    for (const auto& [name, where] : found)
      if (!known(name)) {
        out += "\n  " + name + " at";
        for (const std::string& w : where) out += " " + w;
      }
    return out;
  }
};

TEST_F(WindowNamesTest, EveryWindowTheCodeOpensByNameIsARegisteredWindowClass) {
  const Found found = NamesInCode();
  // The scan finds each form: a literal, a constant of the file and a name a
  // helper of the file hands on (no call names a class's constant any more).
  for (const char* name : {"GUIWndCharacterFlag", "GUIEntryCommonWindow", "GUIChallengeWindow"})
    EXPECT_TRUE(found.count(name)) << name;
  const std::set<std::string> windows = Registered(false);
  EXPECT_EQ(Missing(found, [&](const std::string& n) { return windows.count(n) > 0; }), "");
}

TEST_F(WindowNamesTest, EveryWindowTheSampleTutorialsAndTheRoadsNameIsThere) {
  testsupport::InstallSampleMasterData();
  const std::set<std::string> parts = Registered(true);
  std::string missing;
  for (const DBC_Tutorial* row : DBC_Tutorial::Select()) {
    const auto kind = static_cast<Type_Tutorial>(row->EventType);
    if (kind != Type_Tutorial::UIOpen && kind != Type_Tutorial::UIClose) continue;
    const DBC_Type_TutorialCondition* condition = DBC_Type_TutorialCondition::GetById(row->EventCondition);
    if (!condition)
      missing += "\n  tutorial " + std::to_string(row->ID) + ": no condition row";
    else if (!parts.count(condition->Name_Ref))
      missing += "\n  tutorial " + std::to_string(row->ID) + ": " + condition->Name_Ref;
  }
  EXPECT_EQ(missing, "");

  const Found roads = NamesInRoads();
  EXPECT_TRUE(roads.count("GUIOpenFieldWindow"));
  const std::set<std::string> windows = Registered(false);
  const std::set<std::string> panels = ScenePanels();
  auto startsAName = [](const std::set<std::string>& names, const std::string& prefix) {
    const auto it = names.lower_bound(prefix);
    return it != names.end() && it->compare(0, prefix.size(), prefix) == 0;
  };
  EXPECT_EQ(Missing(roads, [&](const std::string& n) { return startsAName(windows, n) || startsAName(panels, n); }),
            "");
}

}  // namespace
