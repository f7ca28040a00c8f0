// The sample content has what the code names: the rows the code looks up by
// a fixed id, the templates of the windows, effects and sounds whose names
// the code spells out, the clips it plays by name, and what the stages'
// fight scripts name. A few are left out on purpose; each says why.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <boost/json.hpp>
#include <sqlite3.h>

#include "FightScript.h"
#include "SampleWorld.h"
#include "engine/AssetBundle.h"
#include "engine/File.h"
#include "engine/ObjectTemplate.h"
#include "masterdata/store/Sqlite.h"
#include "masterdata/types/Type_Field.h"
#include "masterdata/types/Type_Item.h"
#include "masterdata/types/Type_ShopTab.h"
#include "masterdata/types/Type_SignalEvent.h"
#include "support/EngineTest.h"
#include "tutorial/TutorialBattleSteps.h"
#include "ui/forge/GUIExtract.h"
#include "ui/forge/GUIReinforce.h"
#include "world/monsters/GMonsterAnimName.h"
#include "world/npcs/GNpcAnimName.h"
#include "world/players/GPlayerAnimName.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const fs::path kResources = fs::path(SAMPLE_CONTENT_DIR) / "Resources";

bool HasTemplate(const std::string& path) { return fs::exists(kResources / (path + ".prefab")); }

class SampleContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(m_db.OpenReadOnly((kResources / "Table/Table.bytes").string(), &error)) << error;
  }
  bool HasRow(const std::string& table, int64_t id) const {
    SqliteStatement s;
    if (!s.Prepare(m_db, "SELECT 1 FROM \"" + table + "\" WHERE \"ID\" = ?")) return false;
    s.BindInt64(1, id);
    return s.Step() == SqliteStatement::StepResult::Row;
  }
  SqliteConnection m_db;
};

// ---------------------------------------------------------------- texts
//
// The interface texts the code names (Type_UIGameString::X, or X through a
// file's alias of the enumeration) have their enumeration row and a text in
// both languages, with no placeholder that a caller leaves unfilled; and
// every text id a sample row names is there in both languages.

// A source with its comments blanked and the insides of its string and
// character literals replaced, keeping every offset.
std::string Blanked(const std::string& text) {
  std::string out = text;
  size_t i = 0;
  auto blank = [&](size_t end) {
    for (; i < end && i < out.size(); ++i)
      if (out[i] != '\n') out[i] = ' ';
  };
  while (i < out.size()) {
    if (out.compare(i, 2, "//") == 0) {
      blank(out.find('\n', i));
    } else if (out.compare(i, 2, "/*") == 0) {
      const size_t end = out.find("*/", i + 2);
      blank(end == std::string::npos ? out.size() : end + 2);
    } else if (out[i] == '"' || out[i] == '\'') {
      const char quote = out[i++];
      while (i < out.size() && out[i] != quote && out[i] != '\n') {
        if (out[i] == '\\' && i + 1 < out.size()) out[i++] = 's';
        out[i++] = 's';
      }
      ++i;
    } else {
      ++i;
    }
  }
  return out;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A call around a position: the function's last name, the offsets of its
// parentheses and the ranges of its top-level arguments.
struct EnclosedCall {
  std::string function;
  size_t nameBegin = 0;
  size_t open = 0;
  std::vector<std::pair<size_t, size_t>> args;
  size_t ArgAt(size_t pos) const {
    for (size_t i = 0; i < args.size(); ++i)
      if (pos >= args[i].first && pos < args[i].second) return i;
    return args.size();
  }
};

// The call whose argument list holds `pos` within the same statement; none
// when a brace, a bracket or the statement's start comes first.
std::optional<EnclosedCall> CallAround(const std::string& t, size_t pos) {
  int depth = 0;
  size_t i = pos;
  while (i-- > 0) {
    const char c = t[i];
    if (c == ')' || c == ']' || c == '}') {
      ++depth;
    } else if (c == '(' || c == '[' || c == '{') {
      if (depth == 0) {
        if (c != '(') return std::nullopt;
        break;
      }
      --depth;
    } else if (c == ';' && depth == 0) {
      return std::nullopt;
    }
  }
  if (i == static_cast<size_t>(-1)) return std::nullopt;
  EnclosedCall call;
  call.open = i;
  size_t end = i;
  while (end > 0 && std::isspace(static_cast<unsigned char>(t[end - 1]))) --end;
  size_t begin = end;
  while (begin > 0 && IsWordChar(t[begin - 1])) --begin;
  call.function = t.substr(begin, end - begin);
  // Back over "a::b", "a->b", "a.b" and "Get()->" to the whole callee.
  while (begin > 0) {
    const char c = t[begin - 1];
    if (IsWordChar(c) || c == ':' || c == '.') {
      --begin;
    } else if (c == '>' && begin >= 2 && t[begin - 2] == '-') {
      begin -= 2;
    } else if (c == ')') {
      int d = 0;
      while (begin > 0) {
        const char p = t[--begin];
        if (p == ')') ++d;
        if (p == '(' && --d == 0) break;
      }
    } else {
      break;
    }
  }
  call.nameBegin = begin;
  depth = 0;
  size_t start = i + 1;
  for (size_t j = i + 1; j < t.size(); ++j) {
    const char c = t[j];
    if (c == '(' || c == '[' || c == '{') {
      ++depth;
    } else if (c == ')' || c == ']' || c == '}') {
      if (depth == 0) {
        call.args.emplace_back(start, j);
        break;
      }
      --depth;
    } else if (c == ',' && depth == 0) {
      call.args.emplace_back(start, j);
      start = j + 1;
    }
  }
  return call;
}

// The placeholder indexes of a composite format ("{{" and "}}" are braces).
std::set<int> PlaceholderIndexes(const std::string& text) {
  std::set<int> out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    if (i + 1 < text.size() && text[i + 1] == '{') {
      ++i;
      continue;
    }
    size_t j = i + 1;
    int index = 0;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) index = index * 10 + (text[j++] - '0');
    if (j > i + 1) out.insert(index);
  }
  return out;
}

// Where a name is used and how many format arguments the use fills; a use
// whose arguments the scan cannot read (a table of ids, a helper that adds
// its own) counts for the rows only.
struct TextUse {
  std::string where;
  std::optional<size_t> args;
};

// The calls that format the text of their id argument with the arguments
// after it, and the lookups that hand back the text of their only argument.
const std::set<std::string> kFormatCalls = {"FormatByUIString", "SetText", "UIText", "Text", "FormatUIText", "Ui"};
const std::set<std::string> kLookups = {"FindByUIString", "FormatByUIString", "UIText", "Text", "FormatUIText", "Ui"};

// The format arguments a use of an id at `pos` fills, when the scan can tell.
std::optional<size_t> ArgumentsAt(const std::string& t, size_t pos) {
  const std::optional<EnclosedCall> call = CallAround(t, pos);
  if (!call || !kFormatCalls.count(call->function)) return std::nullopt;
  const size_t at = call->ArgAt(pos);
  if (at >= call->args.size()) return std::nullopt;
  const size_t after = call->args.size() - at - 1;
  if (after > 0) return after;
  if (call->function == "SetText") return 0;  // a label shows the text as it is
  if (!kLookups.count(call->function) || call->args.size() != 1) return std::nullopt;
  // A lookup: its text is shown as it is, formatted by an enclosing Format,
  // or kept in a variable that a Format of this file fills later.
  if (const std::optional<EnclosedCall> outer = CallAround(t, call->nameBegin);
      outer && outer->function == "Format" && outer->ArgAt(call->nameBegin) == 0)
    return outer->args.size() - 1;
  size_t before = call->nameBegin;
  while (before > 0 && std::isspace(static_cast<unsigned char>(t[before - 1]))) --before;
  const bool assigned = before > 0 && t[before - 1] == '=' &&
                        (before < 2 || std::string("=!<>").find(t[before - 2]) == std::string::npos);
  if (assigned) {
    size_t end = before - 1;
    while (end > 0 && std::isspace(static_cast<unsigned char>(t[end - 1]))) --end;
    size_t begin = end;
    while (begin > 0 && IsWordChar(t[begin - 1])) --begin;
    const std::string variable = t.substr(begin, end - begin);
    std::optional<size_t> fewest;
    const std::regex later("\\bFormat\\(\\s*" + variable + "\\s*,");
    for (auto it = std::sregex_iterator(t.begin(), t.end(), later); it != std::sregex_iterator(); ++it) {
      const size_t open = static_cast<size_t>(it->position(0)) + it->str(0).find('(');
      if (const std::optional<EnclosedCall> format = CallAround(t, open + 1))
        fewest = std::min(fewest.value_or(format->args.size() - 1), format->args.size() - 1);
    }
    if (fewest) return fewest;
  }
  return 0;
}

// Every Type_UIGameString name the client's sources use, with its uses.
std::map<std::string, std::vector<TextUse>> InterfaceTextUses() {
  std::map<std::string, std::vector<TextUse>> uses;
  const fs::path src = fs::path(CLIENT_SOURCE_DIR) / "src";
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    if (e.path().filename() == "Type_UIGameString.h") continue;
    const std::string text = Blanked(ReadFile(e.path()));
    std::vector<std::string> prefixes = {"Type_UIGameString::"};
    std::smatch alias;
    if (std::regex_search(text, alias, std::regex(R"(using\s+(\w+)\s*=\s*Type_UIGameString\s*;)")))
      prefixes.push_back(alias[1].str() + "::");
    for (const std::string& prefix : prefixes) {
      for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
        if (at > 0 && (IsWordChar(text[at - 1]) || text[at - 1] == ':')) continue;
        size_t end = at + prefix.size();
        while (end < text.size() && IsWordChar(text[end])) ++end;
        const std::string name = text.substr(at + prefix.size(), end - at - prefix.size());
        if (name.empty() || name == "None" || name == "Max") continue;
        const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
        uses[name].push_back({fs::relative(e.path(), CLIENT_SOURCE_DIR).string() + ":" + std::to_string(line),
                              ArgumentsAt(text, at)});
      }
    }
  }
  return uses;
}

// The ids of the enumeration's names, from its value list.
std::map<std::string, int64_t> InterfaceTextIds() {
  std::map<std::string, int64_t> ids;
  const std::string header = ReadFile(fs::path(CLIENT_SOURCE_DIR) / "src/masterdata/types/Type_UIGameString.h");
  const std::regex value(R"(X\((\w+), (-?\d+)\))");
  for (auto it = std::sregex_iterator(header.begin(), header.end(), value); it != std::sregex_iterator(); ++it)
    ids[(*it)[1]] = std::stoll((*it)[2]);
  return ids;
}

std::optional<std::string> TextOf(const SqliteConnection& db, const std::string& table, int64_t id) {
  SqliteStatement s;
  if (!s.Prepare(db, "SELECT \"Text\" FROM \"" + table + "\" WHERE \"ID\" = ?")) return std::nullopt;
  s.BindInt64(1, id);
  if (s.Step() != SqliteStatement::StepResult::Row) return std::nullopt;
  const unsigned char* text = sqlite3_column_text(s.handle(), 0);
  return std::string(text ? reinterpret_cast<const char*>(text) : "");
}

TEST_F(SampleContentTest, EveryInterfaceTextTheCodeNamesHasBothLanguagesWithThePlaceholdersItsCallersFill) {
  const std::map<std::string, int64_t> ids = InterfaceTextIds();
  ASSERT_GT(ids.size(), 3000u) << "the enumeration's value list was not read";
  const std::map<std::string, std::vector<TextUse>> uses = InterfaceTextUses();
  ASSERT_GT(uses.size(), 600u) << "the scan of the sources found too few interface texts";  // some 730
  size_t read = 0;
  for (const auto& [name, where] : uses) {
    SCOPED_TRACE(name + " (" + where.front().where + ")");
    const auto id = ids.find(name);
    ASSERT_NE(id, ids.end()) << "not a name of Type_UIGameString";
    SqliteStatement row;
    ASSERT_TRUE(row.Prepare(m_db, "SELECT \"Name_Lang\" FROM \"Type_UIGameString\" WHERE \"ID\" = ?"));
    row.BindInt64(1, id->second);
    if (row.Step() != SqliteStatement::StepResult::Row) {
      ADD_FAILURE() << "no Type_UIGameString row " << id->second;
      continue;
    }
    const int64_t key = row.ColumnInt64(0);
    const std::optional<std::string> kor = TextOf(m_db, "Lang_UIString_Kor", key);
    const std::optional<std::string> eng = TextOf(m_db, "Lang_UIString_Eng", key);
    EXPECT_TRUE(kor && !kor->empty()) << "no Korean text " << key;
    EXPECT_TRUE(eng && !eng->empty()) << "no English text " << key;
    if (!kor || !eng) continue;
    const std::set<int> placeholders = PlaceholderIndexes(*kor);
    EXPECT_EQ(placeholders, PlaceholderIndexes(*eng))
        << "the languages differ in placeholders: " << *kor << " / " << *eng;
    // The fewest arguments a readable use fills bound the placeholders.
    const TextUse* fewest = nullptr;
    for (const TextUse& use : where)
      if (use.args && (!fewest || *use.args < *fewest->args)) fewest = &use;
    if (!fewest) continue;
    ++read;
    if (!placeholders.empty()) {
      EXPECT_LT(static_cast<size_t>(*placeholders.rbegin()), *fewest->args)
          << "\"" << *kor << "\" has a placeholder that " << fewest->where << " leaves unfilled (" << *fewest->args
          << " arguments)";
    }
  }
  EXPECT_GT(read, 300u) << "the scan read too few call sites";  // about 400 of some 730 names
}

// The captions of the templates and scenes: every interface text a label names
// by its id (GUIKavraFont's m_typeUIString) has its row and both languages, so
// no caption of a window shows empty for want of its text.
TEST_F(SampleContentTest, EveryInterfaceTextATemplateNamesHasBothLanguages) {
  std::map<int64_t, std::string> named;  // id -> the first file that names it
  std::function<void(const boost::json::value&, const std::string&)> walk = [&](const boost::json::value& v,
                                                                                  const std::string& file) {
    if (const auto* o = v.if_object()) {
      const auto* type = o->if_contains("type");
      const auto* fields = o->if_contains("fields");
      if (type && *type == "GUIKavraFont" && fields && fields->is_object())
        if (const auto* id = fields->as_object().if_contains("m_typeUIString"); id && id->is_int64() && id->as_int64())
          named.emplace(id->as_int64(), file);
      for (const auto& [key, child] : *o) walk(child, file);
    } else if (const auto* a = v.if_array()) {
      for (const auto& child : *a) walk(child, file);
    }
  };
  for (const auto& e : fs::recursive_directory_iterator(SAMPLE_CONTENT_DIR)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".prefab" && ext != ".scene")) continue;
    boost::system::error_code ec;
    const boost::json::value doc = boost::json::parse(ReadFile(e.path()), ec);
    if (!ec) walk(doc, fs::relative(e.path(), SAMPLE_CONTENT_DIR).generic_string());
  }
  ASSERT_GT(named.size(), 40u) << "the scan of the templates found too few captions";  // some 50
  for (const auto& [id, file] : named) {
    SqliteStatement row;
    ASSERT_TRUE(row.Prepare(m_db, "SELECT \"Name_Lang\" FROM \"Type_UIGameString\" WHERE \"ID\" = ?"));
    row.BindInt64(1, id);
    if (row.Step() != SqliteStatement::StepResult::Row) {
      ADD_FAILURE() << file << " names the interface text " << id << ", which has no Type_UIGameString row";
      continue;
    }
    const int64_t key = row.ColumnInt64(0);
    for (const char* lang : {"Lang_UIString_Kor", "Lang_UIString_Eng"}) {
      const std::optional<std::string> text = TextOf(m_db, lang, key);
      EXPECT_TRUE(text && !text->empty()) << file << " names the interface text " << id << ", empty in " << lang;
    }
  }
}

// The captions a template spells out itself: a label whose text has letters
// (Hangul or Latin) and no text id shows that text in every language. Only
// these stay so, each for its reason; every other caption names its text by id.
struct LiteralCaption {
  const char* templatePath;  // under Resources, without ".prefab"
  const char* text;
  const char* why;
};
const LiteralCaption kLiteralCaptions[] = {
    {"UI/Mode_DailyDungeon", "월요일", "Type_UIGameString has no weekday names"},
    {"UI/Mode_DailyDungeon", "화요일", "Type_UIGameString has no weekday names"},
    {"UI/Mode_DailyDungeon", "수요일", "Type_UIGameString has no weekday names"},
    {"UI/Mode_DailyDungeon", "목요일", "Type_UIGameString has no weekday names"},
    {"UI/Mode_DailyDungeon", "금요일", "Type_UIGameString has no weekday names"},
    {"UI/Mode_DailyDungeon", "토요일", "Type_UIGameString has no weekday names"},
    {"UI/Mode_DailyDungeon", "일요일", "Type_UIGameString has no weekday names"},
    {"UI/Shop_Base", "장비", "Type_UIGameString has no names of the shop's tabs"},
    {"UI/Shop_Base", "카드", "Type_UIGameString has no names of the shop's tabs"},
    {"UI/Shop_Base", "크리스탈", "Type_UIGameString has no names of the shop's tabs"},
    {"UI/Shop_Base", "골드", "Type_UIGameString has no names of the shop's tabs"},
    {"UI/Shop_Base", "데나", "Type_UIGameString has no names of the shop's tabs"},
    {"UI/Shop_Base", "소모품", "Type_UIGameString has no names of the shop's tabs"},
    {"UI/Adventure_Main", "목록", "Type_UIGameString has no entry for the reward list button"},
    {"UI/Mode_Train_Entry", "목록", "Type_UIGameString has no entry for the reward list button"},
    {"UI/Mode_Train_Entry", "현재 층", "Type_UIGameString has no entry for the current floor button"},
    {"UI/WorldMapCloseup", "별을 모아 지역 보상을 받으세요", "Type_UIGameString has no entry for the area reward guide"},
    {"UI/Social_Friend_Main", "추천 친구",
     "Type_UIGameString's Party_Social_Recommend reads \"추천\" (the duel window's tab), not this caption"},
    {"UI/Social_Friend_MemberSlot", "삭제", "Type_UIGameString has no entry for removing a friend"},
};

// Whether a UTF-8 text holds a Latin letter or a Hangul letter (syllable or jamo).
bool HasLetters(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (std::isalpha(c)) return true;
      ++i;
      continue;
    }
    const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (length == 3 && i + 2 < text.size()) {
      const uint32_t code = (c & 0x0Fu) << 12 | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6 |
                            (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
      if ((code >= 0xAC00 && code <= 0xD7A3) || (code >= 0x1100 && code <= 0x11FF) ||
          (code >= 0x3130 && code <= 0x318F))
        return true;
    }
    i += length;
  }
  return false;
}

TEST_F(SampleContentTest, ACaptionHasLettersWhenItHoldsHangulOrLatin) {
  const std::pair<const char*, bool> cases[] = {
      {"", false},          {"0", false},   {"12/30", false}, {"+", false},    {"\xE2\x80\xA6", false},  // …
      {"x", true},          {"OK", true},   {"입장", true},   {"5회", true},   {"\xE3\x84\xB1", true},   // ㄱ
      {"\xE1\x84\x80", true},  // a leading jamo
      {"\xEA\xB0", false},     // a cut syllable
  };
  for (const auto& [text, letters] : cases) EXPECT_EQ(HasLetters(text), letters) << text;
}

// Every caption of the templates that has letters names its text by id, but
// for those on the short list; and every one on the list is still there.
TEST_F(SampleContentTest, EveryTemplateCaptionWithLettersNamesItsTextByIdButTheListedLiteralOnes) {
  std::set<std::pair<std::string, std::string>> listed;
  for (const LiteralCaption& c : kLiteralCaptions) listed.emplace(c.templatePath, c.text);
  std::set<std::pair<std::string, std::string>> seen;
  size_t labels = 0;
  std::function<void(const boost::json::object&, const std::string&, const std::string&)> walk =
      [&](const boost::json::object& node, const std::string& templatePath, const std::string& parent) {
        const auto* name = node.if_contains("name");
        const std::string path =
            parent + "/" + (name && name->is_string() ? std::string(name->as_string()) : std::string("?"));
        std::optional<std::string> text;
        int64_t id = 0;
        if (const auto* components = node.if_contains("components"); components && components->is_array()) {
          for (const auto& component : components->as_array()) {
            const auto* c = component.if_object();
            if (!c) continue;
            const auto* type = c->if_contains("type");
            const auto* fields = c->if_contains("fields");
            const boost::json::object* f = fields ? fields->if_object() : nullptr;
            if (type && *type == "Label" && f)
              if (const auto* t = f->if_contains("text"); t && t->is_string()) text = std::string(t->as_string());
            if (type && *type == "GUIKavraFont" && f)
              if (const auto* i = f->if_contains("m_typeUIString"); i && i->is_int64()) id = i->as_int64();
          }
        }
        if (text) ++labels;
        if (text && id == 0 && HasLetters(*text)) {
          seen.emplace(templatePath, *text);
          EXPECT_TRUE(listed.count({templatePath, *text}))
              << templatePath << path << ": the caption \"" << *text << "\" has no text id";
        }
        if (const auto* children = node.if_contains("children"); children && children->is_array())
          for (const auto& child : children->as_array())
            if (const auto* o = child.if_object()) walk(*o, templatePath, path);
      };
  for (const auto& e : fs::recursive_directory_iterator(kResources)) {
    if (!e.is_regular_file() || e.path().extension() != ".prefab") continue;
    const std::string templatePath = fs::relative(e.path(), kResources).replace_extension().generic_string();
    boost::system::error_code ec;
    const boost::json::value doc = boost::json::parse(ReadFile(e.path()), ec);
    ASSERT_FALSE(ec) << templatePath << ": " << ec.message();
    if (const auto* root = doc.is_object() ? doc.as_object().if_contains("root") : nullptr; root && root->is_object())
      walk(root->as_object(), templatePath, "");
  }
  ASSERT_GT(labels, 500u) << "the scan of the templates found too few labels";  // some 690
  for (const LiteralCaption& c : kLiteralCaptions)
    EXPECT_TRUE(seen.count({c.templatePath, c.text}))
        << c.templatePath << " has no literal caption \"" << c.text << "\" any more: take it off the list";
}

// Columns whose values are content-text keys end in "_Lang" (the interface
// texts' Name_Lang excepted); these columns name interface texts by id.
const std::pair<const char*, const char*> kInterfaceTextColumns[] = {
    {"System_ErrorMessage", "StringID"}, {"Npc_Contents", "UIGameString"}, {"Type_ItemOption", "OptionType"}};
// Columns a window or the battle log shows as the row's name: every sample row names a text.
const std::pair<const char*, const char*> kShownNames[] = {
    {"Spell", "SpellName_Lang"},  {"Card", "CardName_Lang"},       {"Card", "CardDefShort_Lang"},
    {"Item", "ItemName_Lang"},    {"Monster", "MonName_Lang"},     {"Npc", "NPCName_Lang"},
    {"Npc", "FieldName_Lang"},    {"Quest", "QuestName_Lang"},     {"Field", "StageTitle_Lang"},
    {"Spell_Aura", "AuraName_Lang"}, {"Type_ItemInven", "Name_Lang"},
};

TEST_F(SampleContentTest, EveryTextIdASampleRowNamesIsThereInBothLanguages) {
  std::vector<std::string> tables;
  {
    SqliteStatement s;
    ASSERT_TRUE(s.Prepare(m_db, "SELECT \"name\" FROM \"sqlite_master\" WHERE \"type\" = 'table'"));
    while (s.Step() == SqliteStatement::StepResult::Row)
      tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s.handle(), 0)));
  }
  auto values = [&](const std::string& table, const std::string& column) {
    std::vector<std::pair<int64_t, int64_t>> out;  // (row id, value)
    SqliteStatement s;
    if (!s.Prepare(m_db, "SELECT \"ID\", \"" + column + "\" FROM \"" + table + "\"")) return out;
    while (s.Step() == SqliteStatement::StepResult::Row) out.emplace_back(s.ColumnInt64(0), s.ColumnInt64(1));
    return out;
  };
  size_t keys = 0;
  for (const std::string& table : tables) {
    if (table.rfind("Lang_", 0) == 0) continue;
    SqliteStatement columns;
    ASSERT_TRUE(columns.Prepare(m_db, "SELECT \"name\" FROM pragma_table_info('" + table + "')"));
    while (columns.Step() == SqliteStatement::StepResult::Row) {
      const std::string column = reinterpret_cast<const char*>(sqlite3_column_text(columns.handle(), 0));
      if (column.size() < 5 || column.compare(column.size() - 5, 5, "_Lang") != 0) continue;
      const bool ui = table == "Type_UIGameString";
      for (const auto& [id, key] : values(table, column)) {
        if (key == 0) continue;
        ++keys;
        for (const char* lang : ui ? std::vector<const char*>{"Lang_UIString_Kor", "Lang_UIString_Eng"}
                                   : std::vector<const char*>{"Lang_ContentString_Kor", "Lang_ContentString_Eng"})
          EXPECT_TRUE(HasRow(lang, key)) << table << " " << id << " " << column << " names " << key << ", not in "
                                         << lang;
      }
    }
  }
  EXPECT_GT(keys, 300u);
  for (const auto& [table, column] : kInterfaceTextColumns)
    for (const auto& [id, key] : values(table, column)) {
      if (key == 0) continue;
      EXPECT_TRUE(HasRow("Type_UIGameString", key)) << table << " " << id << " " << column << " names " << key;
      for (const char* lang : {"Lang_UIString_Kor", "Lang_UIString_Eng"})
        EXPECT_TRUE(HasRow(lang, key)) << table << " " << id << " " << column << " names " << key << ", not in "
                                       << lang;
    }
  for (const auto& [table, column] : kShownNames) {
    const auto rows = values(table, column);
    EXPECT_FALSE(rows.empty()) << table;
    for (const auto& [id, key] : rows) EXPECT_NE(key, 0) << table << " " << id << " shows an empty " << column;
  }
}

// Rows the code looks up by an id of its own, with what names them.
struct NamedRow {
  const char* table;
  int64_t id;
  const char* namedBy;
};
const NamedRow kNamedRows[] = {
    {"Spell_Aura", 21601, "the battle tutorial's blessing of fire (tutorial/simulation/SpellAura.h)"},
    {"Spell_Aura", 21801, "the battle tutorial's blessing of the tree"},
    {"Spell_Aura", 22001, "the battle tutorial's dark prayer"},
    {"Spell_Aura", 18001, "the battle tutorial's barrier"},
    {"Spell_Aura", 50401, "the battle tutorial's broken armour"},
    {"Spell_Aura", 90001, "the battle tutorial's knock-down"},
    {"Spell_Aura", 90002, "the battle tutorial's knock-back"},
    {"Spell_Aura", 90006, "the battle tutorial's faint"},
    {"Spell_Aura", 90010, "the battle tutorial's silence"},
    {"Spell", 451601, "the battle tutorial's boss smash (tutorial/TutorialBattleSteps.h)"},
    {"Tutorial", 1000, "the battle tutorial"},
    {"Field", 80001, "the arena's battle field (ui/stage/arena/GUIArenaMain.h, DBC_Field::kArenaField)"},
    {"Field", 1001, "the world map's field by default (DBC_Field::kWorldMapDefaultField)"},
    {"ArenaLeague", 1, "the arena's entry recharge time (ui/stage/arena/GUIArenaMain.cpp)"},
    {"Pvp", 1, "the duels' rules (DBC_Pvp::kRuleRow)"},
    {"Type_ScenarioField", 1, "the open-field HUD's recommended region"},
    {"Type_ItemStorage", 1, "the storage's slots (ui/items/GUIStoreHouse.cpp)"},
    {"Type_TutorialCondition", 1003, "the battle tutorial's start (the tutorial field's mode)"},
    {"Type_TutorialCondition", 3001, "the inventory's guide tutorial (GUIWndEquipment)"},
    {"Type_TutorialCondition", 3003, "the storage's guide tutorial (GUIWndStore)"},
    {"Type_TutorialCondition", 4001, "the forge's guide tutorial (GUIWindowReinforce)"},
    {"Type_EntryMember", 1, "the stage entry's member kinds (ui/widgets/GCUtil.cpp)"},
    {"Type_EntryMember", 2, "the stage entry's GM members"},
    {"Type_EntryMember", 3, "the stage entry's account members"},
    {"Type_EntryMember", 4, "the stage entry's party members"},
    {"Type_EntryMemberStatus", 1, "a called member preparing (ui/framework/GCUtil.cpp)"},
    {"Type_EntryMemberStatus", 2, "a called member ready"},
    {"Type_EntryMemberStatus", 3, "a called member refusing"},
    {"Map_Challenge", 1, "the challenge screen's first icon (UI/Challenge_Main)"},
    {"Map_Challenge", 3, "the challenge screen's arena icon"},
    {"Map_Challenge", 8, "the challenge screen's training icon"},
    {"Type_UIGameString", 9000172, "the card sale's question"},
    {"Type_UIGameString", 9000173, "the card sale's earnings"},
    {"Type_UIGameString", 9000174, "the card sale's guide"},
    {"Type_UIGameString", 9000175, "the card sale's total"},
};
// The currencies and special items the code names by number (masterdata/tables/Item_ConstId.h).
const int64_t kConstItems[] = {1, 2, 3, 4, 5, 6, 10001, 10004, 10005, 10007, 10009, 10010, 10025};

// What the code names and the sample content leaves out on purpose.
const std::set<std::string> kLeftOut = {
    "UI/Com_FPS",                // the frame-rate window: no code of the client shows it
    "EF_Wa_Line_LightningLink",  // the line effect of the developer tools' test scene only
};
// Rows left out on purpose: the training rooms' reward list (Field 50001,
// ui/stage/train/GUITrainReward.h) and the talk panels of the card-making and shop
// NPCs (Npc 1, 50001 to 50004, DBC_Npc.h): the sample world has no training
// rooms and no such NPC. Interface texts (Type_UIGameString) have a check of
// their own above.

TEST_F(SampleContentTest, EveryRowTheCodeLooksUpByItsOwnIdIsThere) {
  for (const NamedRow& r : kNamedRows) EXPECT_TRUE(HasRow(r.table, r.id)) << r.table << " " << r.id << ": " << r.namedBy;
  for (int64_t id : kConstItems) EXPECT_TRUE(HasRow("Item", id)) << "Item " << id << " (Item_ConstId)";
  // A named text row has its texts in both languages.
  for (const NamedRow& r : kNamedRows) {
    if (std::string(r.table) != "Type_UIGameString") continue;
    for (const char* lang : {"Lang_UIString_Kor", "Lang_UIString_Eng"}) EXPECT_TRUE(HasRow(lang, r.id)) << lang << " " << r.id;
  }
}

// The templates, effects and sounds the code spells out, found in the
// client's sources: every one is a template of the content, or left out.
TEST_F(SampleContentTest, EveryTemplateEffectAndSoundTheCodeNamesIsATemplateOfTheContent) {
  std::set<std::string> ui, effects, sounds;
  const std::regex uiName(R"((?:BuildUIPath\(|kTemplate = |AllocRecycleUI\()\"([A-Za-z0-9_]+)\")");
  const std::regex effectName(R"("(EF_[A-Za-z0-9_]+)\")");
  const std::regex soundName(R"("((?:SO|BGM)_[A-Za-z0-9_]+)\")");
  const std::regex prefabValue(R"(X\((\w+), -?\d+\))");
  for (const auto& e : fs::recursive_directory_iterator(fs::path(CLIENT_SOURCE_DIR) / "src")) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const std::string text = ReadFile(e.path());
    auto collect = [&](const std::regex& re, std::set<std::string>& into) {
      for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        into.insert((*it)[1]);
    };
    collect(uiName, ui);
    collect(effectName, effects);
    collect(soundName, sounds);
    // The interface templates by name (the names of PrefabName's values).
    if (e.path().filename() == "PrefabName.h") collect(prefabValue, ui);
  }
  // PrefabName's values that name no template: none, the login's page, and the
  // field map's NPC tab (a key of the map's tabs; its window's template is Map_NPCList).
  for (const char* key : {"None", "Login", "MapNPCList"}) ui.erase(key);
  ASSERT_GT(ui.size(), 100u) << "the scan of the sources found no templates";
  ASSERT_GT(effects.size(), 50u);
  ASSERT_GT(sounds.size(), 20u);
  for (const std::string& name : ui) {
    if (kLeftOut.count("UI/" + name)) continue;
    EXPECT_TRUE(HasTemplate("UI/" + name)) << "UI/" << name;
  }
  // Effects of the interface are made from UI3dRes/, those of the world from Effects/.
  for (const std::string& name : effects) {
    if (kLeftOut.count(name)) continue;
    EXPECT_TRUE(HasTemplate("UI3dRes/" + name) || HasTemplate("Effects/" + name)) << name;
  }
  for (const std::string& name : sounds)
    EXPECT_TRUE(HasTemplate("Sound/UI/" + name) || HasTemplate("Sound/BGM/" + name) || HasTemplate("Sound/" + name))
        << name;
}

// The clips the code plays by name are clips of their templates' animations.
TEST_F(SampleContentTest, EveryClipTheCodePlaysByNameIsAClipOfItsTemplate) {
  struct Clip {
    const char* path;
    const char* clip;
    const char* playedBy;
  };
  // (The training room's "Take 001", ui/stage/train/GTrainRoomRandomPlay.h, is left
  // out: the sample world has no training rooms.)
  const Clip clips[] = {{"UI/Forge_ExtractBonus", "ForgeResult", "the extraction bonus popup's show (ui/forge/GUIExtract.cpp)"}};
  for (const Clip& c : clips) {
    SCOPED_TRACE(c.path);
    ASSERT_TRUE(HasTemplate(c.path));
    const std::string text = ReadFile(kResources / (std::string(c.path) + ".prefab"));
    const boost::json::value root = boost::json::parse(text);
    bool found = false;
    for (const boost::json::value& comp : root.at("root").at("components").as_array())
      if (comp.at("type") == "Animation")
        for (const boost::json::value& clip : comp.at("fields").at("clips").as_array())
          found = found || (clip.at("name") == c.clip && clip.at("length").to_number<double>() > 0);
    EXPECT_TRUE(found) << c.clip << ": " << c.playedBy;
  }
}

// What the stages' fight scripts name: the stage's field and phase graph,
// the cards, their spells and auras, the monsters.
TEST_F(SampleContentTest, EveryStageOfTheFightScriptsHasItsFieldGraphCardsSpellsAurasAndMonsters) {
  standins::WorldSettings world;
  std::string error;
  ASSERT_TRUE(standins::LoadFights(world, error)) << error;
  ASSERT_FALSE(world.fights.empty());
  for (const standins::FightScript& f : world.fights) {
    SCOPED_TRACE("stage " + std::to_string(f.stageField));
    EXPECT_TRUE(HasRow("Field", f.stageField));
    SqliteStatement graph;
    ASSERT_TRUE(graph.Prepare(m_db, "SELECT \"SpawnData\" FROM \"Field\" WHERE \"ID\" = ?"));
    graph.BindInt64(1, f.stageField);
    if (graph.Step() == SqliteStatement::StepResult::Row) {
      const unsigned char* name = sqlite3_column_text(graph.handle(), 0);
      const std::string spawn = name ? reinterpret_cast<const char*>(name) : "";
      EXPECT_TRUE(HasTemplate("PhaseFSM/" + spawn)) << "the phase graph " << spawn;
    }
    for (const standins::FightCard& c : f.cards) {
      EXPECT_TRUE(HasRow("Card", c.id)) << "card " << c.id;
      EXPECT_TRUE(HasRow("Spell", c.spell)) << "spell " << c.spell;
      if (c.aura) {
        EXPECT_TRUE(HasRow("Spell_Aura", c.aura)) << "aura " << c.aura;
      }
    }
    // A duel's and an arena bout's aim takes players only: their opponents are duelists.
    SqliteStatement type;
    ASSERT_TRUE(type.Prepare(m_db, "SELECT \"FieldType\" FROM \"Field\" WHERE \"ID\" = ?"));
    type.BindInt64(1, f.stageField);
    const int64_t fieldType = type.Step() == SqliteStatement::StepResult::Row ? type.ColumnInt64(0) : 0;
    const bool playersOnly = fieldType == static_cast<int64_t>(Type_Field::PVPField) ||
                             fieldType == static_cast<int64_t>(Type_Field::ArenaField);
    for (const standins::FightMonster& m : f.monsters) {
      if (!m.duelist) {  // a duelist is a player (a duel's, the arena's), no monster of the table
        EXPECT_TRUE(HasRow("Monster", m.entry)) << "monster " << m.entry;
        EXPECT_FALSE(playersOnly) << "monster " << m.entry << " where the aim takes players only";
      }
      EXPECT_TRUE(HasRow("Spell", m.spell)) << "spell " << m.spell;
    }
  }
}

// -- icons, type tables and loading pages

// The misses of a query that yields, one a row, what lacks its row (empty
// when the content is whole).
std::vector<std::string> Misses(const SqliteConnection& db, const std::string& sql) {
  std::vector<std::string> out;
  SqliteStatement q;
  if (!q.Prepare(db, sql)) return {"the query does not run: " + sql};
  while (q.Step() == SqliteStatement::StepResult::Row) {
    const unsigned char* text = sqlite3_column_text(q.handle(), 0);
    out.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
  }
  return out;
}

// The rows the windows read by an id that the sample content names: each
// query yields the ids (or pairs) that have no row where a window looks.
struct ReadById {
  const char* what;
  const char* missesSql;
};
const ReadById kReadById[] = {
    {"the card faces' grade stars (Type_CardRare by Card.CardRare)",
     R"(SELECT DISTINCT "CardRare" FROM "Card" WHERE "CardRare" NOT IN (SELECT "ID" FROM "Type_CardRare"))"},
    {"the card faces' school marks (Type_School by Card.CardSchool)",
     R"(SELECT DISTINCT "CardSchool" FROM "Card" WHERE "CardSchool" NOT IN (SELECT "ID" FROM "Type_School"))"},
    {"the card faces' usage line (Type_SpellUsage by Card.UsageType)",
     R"(SELECT DISTINCT "UsageType" FROM "Card" WHERE "UsageType" NOT IN (SELECT "ID" FROM "Type_SpellUsage"))"},
    {"the card faces' job marks (Type_Job by Card.Job)",
     R"(SELECT DISTINCT "Job" FROM "Card" WHERE "Job" NOT IN (SELECT "ID" FROM "Type_Job"))"},
    {"the item popups' grade names (Type_ItemRare by Item.Rare)",
     R"(SELECT DISTINCT "Rare" FROM "Item" WHERE "ItemType" > 0 AND "Rare" NOT IN (SELECT "ID" FROM "Type_ItemRare"))"},
    {"the school loading page's texts (School_Info by Type_School)",
     R"(SELECT "ID" FROM "Type_School" WHERE "ID" NOT IN (SELECT "ID" FROM "School_Info"))"},
    {"the tip and scenario loading pages' rows 1, 2, 4 and 5 (Loading)",
     R"(SELECT v FROM (SELECT 1 AS v UNION SELECT 2 UNION SELECT 4 UNION SELECT 5) WHERE v NOT IN (SELECT "ID" FROM "Loading"))"},
    {"the card and school loading pages of every class (Loading_Card kinds 3 and 6 by Player.ID)",
     R"(SELECT p."ID" || ' kind ' || k.v FROM "Player" p, (SELECT 3 AS v UNION SELECT 6) k WHERE NOT EXISTS
        (SELECT 1 FROM "Loading_Card" l WHERE l."Job" = p."ID" AND l."LoadingType" = k.v))"},
    {"the loading pages' cards (Card by Loading_Card.CardID and MaterialCardID)",
     R"(SELECT "CardID" FROM "Loading_Card" WHERE "CardID" NOT IN (SELECT "ID" FROM "Card") UNION
        SELECT "MaterialCardID" FROM "Loading_Card" WHERE "LoadingType" = 7 AND "MaterialCardID" NOT IN (SELECT "ID" FROM "Card"))"},
    {"the level-up result's next rewards (Reward_PlayerLevel by class and every level above the first)",
     R"(SELECT p."ID" || ' level ' || e."Level" FROM "Player" p, "Player_LevelEXP" e WHERE e."Level" > 1 AND NOT EXISTS
        (SELECT 1 FROM "Reward_PlayerLevel" r WHERE r."Job" = p."ID" AND r."Level" = e."Level"))"},
    {"the rewards' items (Item by Reward_PlayerLevel, Reward_ArenaEntry and Reward_TrainStar)",
     R"(SELECT "Item01" FROM "Reward_PlayerLevel" WHERE "Item01" NOT IN (SELECT "ID" FROM "Item") UNION
        SELECT "Item02" FROM "Reward_PlayerLevel" WHERE "Item02" > 0 AND "Item02" NOT IN (SELECT "ID" FROM "Item") UNION
        SELECT "RewardItem_Warrior" FROM "Reward_ArenaEntry" WHERE "RewardItem_Warrior" NOT IN (SELECT "ID" FROM "Item") UNION
        SELECT "RewardItem_Magician" FROM "Reward_ArenaEntry" WHERE "RewardItem_Magician" NOT IN (SELECT "ID" FROM "Item") UNION
        SELECT "RewardItem_Assassin" FROM "Reward_ArenaEntry" WHERE "RewardItem_Assassin" NOT IN (SELECT "ID" FROM "Item") UNION
        SELECT "RewardItem_Warrior" FROM "Reward_TrainStar" WHERE "RewardItem_Warrior" NOT IN (SELECT "ID" FROM "Item"))"},
    {"the arena's leagues (Type_League by ArenaLeague.League)",
     R"(SELECT "League" FROM "ArenaLeague" WHERE "League" NOT IN (SELECT "ID" FROM "Type_League"))"},
};

TEST_F(SampleContentTest, EveryRowAWindowReadsByAnIdOfTheSampleContentIsThere) {
  for (const ReadById& r : kReadById)
    for (const std::string& miss : Misses(m_db, r.missesSql)) ADD_FAILURE() << r.what << ": no row for " << miss;
  // The character selection prices every slot a new account can still open.
  const standins::WorldSettings world = standins::SampleWorldSettings();
  ASSERT_LT(world.openedSlots, world.maxSlots);
  for (int32_t slot = world.openedSlots; slot < world.maxSlots; ++slot) {
    SqliteStatement q;
    ASSERT_TRUE(q.Prepare(m_db, R"(SELECT 1 FROM "Player_SlotPrice" WHERE "PlayerSlot" = ?)"));
    q.BindInt64(1, slot);
    EXPECT_EQ(q.Step(), SqliteStatement::StepResult::Row) << "no price for the character slot " << slot;
  }
}

// The stand-in game server charges an entry into a field what the field's row
// says it costs (the windows show and check the row's VitalPowerCount), and
// nothing for a field whose row has no cost.
TEST_F(SampleContentTest, TheWorldChargesEachFieldTheVitalityItsRowNames) {
  const standins::WorldSettings world = standins::SampleWorldSettings();
  std::map<int32_t, int32_t> rows;
  SqliteStatement q;
  ASSERT_TRUE(q.Prepare(m_db, R"(SELECT "ID", "VitalPowerCount" FROM "Field" WHERE "VitalPowerCount" > 0)"));
  while (q.Step() == SqliteStatement::StepResult::Row)
    rows[static_cast<int32_t>(q.ColumnInt64(0))] = static_cast<int32_t>(q.ColumnInt64(1));
  EXPECT_FALSE(rows.empty());
  EXPECT_EQ(world.vitality.costs, rows);
}

// -- the forge

// The rows the forge's confirms read, for everything the forge offers of the
// sample content; a confirm whose rows are missing shows no price, or no
// choice at all, or its popup closes at once. Each query yields what lacks
// its row.
struct ForgeRead {
  std::string what;
  std::string missesSql;
};
std::vector<ForgeRead> ForgeReads() {
  const std::string maxStone = std::to_string(GUIReinforce::HolyStoneUpgradeMaxLev);
  const std::string maxLevel = std::to_string(GUIReinforce::ReinforceMaxLevel);
  const std::string stoneType = std::to_string(static_cast<int>(Type_Item::Holystone));
  const std::string pieces = R"(i."ItemType" BETWEEN 1 AND )";
  // Every stone group a stone row or an item names.
  const std::string groups = R"(g(id) AS (SELECT "HolyStoneGroupID" FROM "Item_HolyStone" UNION
      SELECT "HolystoneGroupID" FROM "Item" WHERE "HolystoneGroupID" > 0))";
  return {
      {"the carving's stone levels (Item_HolyStone by group and every level from the first to the highest)",
       "WITH RECURSIVE lv(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM lv WHERE n < " + maxStone + "), " + groups +
           R"( SELECT 'group ' || g.id || ' level ' || lv.n FROM g, lv WHERE NOT EXISTS
           (SELECT 1 FROM "Item_HolyStone" s WHERE s."HolyStoneGroupID" = g.id AND s."Level" = lv.n))"},
      {"the carving's stone item of each group (Item by HolystoneGroupID, a holy stone)",
       "WITH " + groups + R"( SELECT 'group ' || g.id FROM g WHERE NOT EXISTS
           (SELECT 1 FROM "Item" i WHERE i."HolystoneGroupID" = g.id AND i."ItemType" = )" + stoneType + ")"},
      {"the reinforcement's ladder of each weapon and armour piece (Item_Reinforcement by job, kind, grade and "
       "every level up to the highest)",
       "WITH RECURSIVE lv(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM lv WHERE n < " + maxLevel + R"()
           SELECT i."ID" || ' level ' || group_concat(lv.n, ', ') FROM "Item" i, lv WHERE )" + pieces + R"(7 AND NOT EXISTS
           (SELECT 1 FROM "Item_Reinforcement" r WHERE r."Job" = i."Job" AND r."Itemtype" = i."ItemType"
            AND r."Rare" = i."Rare" AND r."Level" = lv.n) GROUP BY i."ID")"},
      {"the promotion's items and materials (Item by Item_Advancement.ItemID, ResultItemID and Material01-03)",
       R"(SELECT a."ID" || ': ' || v.id FROM "Item_Advancement" a, (SELECT "ID" AS row, "ItemID" AS id FROM "Item_Advancement"
           UNION ALL SELECT "ID", "ResultItemID" FROM "Item_Advancement" UNION ALL SELECT "ID", "Material01" FROM "Item_Advancement"
           UNION ALL SELECT "ID", "Material02" FROM "Item_Advancement" UNION ALL SELECT "ID", "Material03" FROM "Item_Advancement") v
           WHERE v.row = a."ID" AND v.id > 0 AND v.id NOT IN (SELECT "ID" FROM "Item"))"},
      {"the break-down of each weapon, armour piece and accessory (Item_Decomposition by kind and grade)",
       R"(SELECT "ID" FROM "Item" i WHERE )" + pieces + R"(12 AND NOT EXISTS
           (SELECT 1 FROM "Item_Decomposition" d WHERE d."ItemType" = i."ItemType" AND d."Rare" = i."Rare"))"},
  };
}

TEST_F(SampleContentTest, EveryRowTheForgesConfirmsReadIsThereForWhatTheForgeOffers) {
  for (const ForgeRead& r : ForgeReads())
    for (const std::string& miss : Misses(m_db, r.missesSql)) ADD_FAILURE() << r.what << ": no row for " << miss;
}

// The forge's lists and the bag's equipment tabs take an item by its kind and
// category: an item a character wears is of an equipment category (weapon,
// armour, accessory, avatar) with a slot and a wearable kind, any other has
// neither (a potion is a healing item, used from the consumables).
TEST_F(SampleContentTest, EveryItemHasTheCategoryAndKindItsUseFits) {
  for (const std::string& miss : Misses(m_db, R"(SELECT "ID" || ' ' || "ItemDevName" || ': category ' ||
      "Category" || ', kind ' || IFNULL("ItemType", 0) || ', slot ' || IFNULL("SlotType", 0) FROM "Item"
      WHERE ("Category" BETWEEN 1 AND 4) <> (IFNULL("SlotType", 0) > 0)
         OR ("Category" BETWEEN 1 AND 4) <> (IFNULL("ItemType", 0) BETWEEN 1 AND 15))"))
    ADD_FAILURE() << miss;
}

// The integer columns of a query's rows.
std::vector<std::vector<int64_t>> IntRows(const SqliteConnection& db, const std::string& sql) {
  std::vector<std::vector<int64_t>> out;
  SqliteStatement q;
  EXPECT_TRUE(q.Prepare(db, sql)) << sql;
  while (q.Step() == SqliteStatement::StepResult::Row) {
    std::vector<int64_t> row;
    for (int c = 0; c < sqlite3_column_count(q.handle()); ++c) row.push_back(q.ColumnInt64(c));
    out.push_back(std::move(row));
  }
  return out;
}

// The stand-in game server knows each item kind as its row has it: the bag
// tab it files the item under, where it may be worn, whether it stacks, what
// it sells for and gives as material, its stone group. (The largest stack and
// a box's contents are the world's own: the row says only whether it stacks.)
TEST_F(SampleContentTest, TheWorldKnowsEveryItemKindAsItsRowHasIt) {
  std::map<int64_t, std::vector<int64_t>> rows;
  for (const auto& r : IntRows(m_db, R"(SELECT "ID", IFNULL("Job", 0), "Category", IFNULL("ItemType", 0),
      IFNULL("SlotType", 0), IFNULL("Rare", 0), IFNULL("Stackable", 0) <> 0, IFNULL("SellGold", 0),
      IFNULL("MaterialEXP", 0), IFNULL("HolystoneGroupID", 0) FROM "Item")"))
    rows[r[0]] = std::vector<int64_t>(r.begin() + 1, r.end());
  const standins::ItemRules world = standins::SampleWorldSettings().items;
  ASSERT_FALSE(world.items.empty());
  for (const standins::ItemRow& i : world.items) {
    SCOPED_TRACE("item " + std::to_string(i.id) + " (job, category, kind, slot, rarity, stacks, sell gold, "
                 "material exp, stone group)");
    const auto row = rows.find(i.id);
    if (row == rows.end()) {
      ADD_FAILURE() << "no row";
      continue;
    }
    EXPECT_EQ((std::vector<int64_t>{i.job, i.category, i.itemType, i.slotType, i.rare, i.stack > 0, i.sellGold,
                                    i.materialExp, i.stoneGroup}),
              row->second);
  }
}

// The stand-in game server raises, promotes and breaks down by the numbers
// of the rows whose prices and gains the forge shows before its confirm.
TEST_F(SampleContentTest, TheWorldForgesByTheRowsTheForgeShows) {
  const standins::ItemRules world = standins::SampleWorldSettings().items;
  EXPECT_EQ(world.stoneMaxLevel, GUIReinforce::HolyStoneUpgradeMaxLev);
  EXPECT_EQ(world.reinforceMaxLevel, GUIReinforce::ReinforceMaxLevel);
  // A stone's level-up: the gold of the level it leaves, one material stone a level.
  for (const auto& r : IntRows(m_db, R"(SELECT "HolyStoneGroupID", "Level", "RequireGold", "ReqEXP" FROM "Item_HolyStone"
                                        WHERE "Level" < )" + std::to_string(world.stoneMaxLevel))) {
    SCOPED_TRACE("stone group " + std::to_string(r[0]) + " level " + std::to_string(r[1]));
    EXPECT_EQ(world.StoneLevelGold(static_cast<int32_t>(r[1])), r[2]);
    EXPECT_EQ(world.stoneExp, r[3]);
  }
  // A stone's removal costs the dark stones its row names.
  for (const auto& r : IntRows(m_db, R"(SELECT "ID", "UnequipDena" FROM "Item_HolyStone")"))
    EXPECT_EQ(world.stoneRemoveDena, r[1]) << "stone row " << r[0];
  for (const auto& r : IntRows(m_db, R"(SELECT "ID", "RequireEXP", "RequireGold" FROM "Item_Reinforcement")")) {
    SCOPED_TRACE("reinforcement row " + std::to_string(r[0]));
    EXPECT_EQ(world.reinforceExp, r[1]);
    EXPECT_EQ(world.reinforceGold, r[2]);
  }
  // The promotions: one material each.
  std::set<std::vector<int64_t>> promotions, rows;
  for (const standins::ItemRules::Promotion& p : world.promotions) promotions.insert({p.from, p.to, p.material, p.count, p.gold});
  for (const auto& r : IntRows(m_db, R"(SELECT "ItemID", "ResultItemID", "Material01", "Count01", "RequireGold",
                                        "Material02", "Material03" FROM "Item_Advancement")")) {
    EXPECT_EQ(r[5], 0) << "the promotion of " << r[0] << " asks a second material";
    EXPECT_EQ(r[6], 0) << "the promotion of " << r[0] << " asks a third material";
    rows.insert({r[0], r[1], r[2], r[3], r[4]});
  }
  EXPECT_EQ(promotions, rows);
  // A break-down's gold and materials, in the world's order of its materials.
  ASSERT_EQ(std::vector<int32_t>(std::begin(world.extractMaterials), std::end(world.extractMaterials)),
            std::vector<int32_t>(extract::kMaterials.begin(), extract::kMaterials.end()));
  for (const auto& r : IntRows(m_db, R"(SELECT "ItemType", "Rare", "RequireGold", "OriharconCount", "RelicpieceCount",
                                        "HeroStoneCount" FROM "Item_Decomposition")")) {
    SCOPED_TRACE("break-down of kind " + std::to_string(r[0]) + " grade " + std::to_string(r[1]));
    const auto d = std::find_if(world.decompositions.begin(), world.decompositions.end(),
                                [&](const standins::ItemRules::Decomposition& x) { return x.itemType == r[0] && x.rare == r[1]; });
    if (d == world.decompositions.end()) {
      ADD_FAILURE() << "the world does not break such a piece down";
      continue;
    }
    EXPECT_EQ(d->gold, r[2]);
    EXPECT_EQ(std::vector<int64_t>(d->counts, d->counts + 3), std::vector<int64_t>(r.begin() + 3, r.end()));
  }
}

// The pictures the windows load by a name that the sample content's rows or
// templates or the code spell out, with the folder the code loads each from
// (startup/GPathUtil, ui/widgets/texture/GUITextureUtil): every one is a
// texture of its folder's bundle on the patch server.
struct NamedTextures {
  const char* folder;
  const char* namesSql;
  const char* shownBy;
};
const NamedTextures kNamedTextures[] = {
    {"UI/Textures/Cards", R"(SELECT "IconName" FROM "Card")", "the card faces and hand cards"},
    {"UI/Textures/Cards", R"(SELECT "Icon" FROM "Item" WHERE "Category" = 11 OR ("ItemType" IN (17, 24) AND "CardImageUse"))",
     "holy stones in the sockets and material slots, card packs and stones that show a card"},
    {"UI/Textures/HolyStones", R"(SELECT "Icon" FROM "Item" WHERE "ItemType" = 24 AND NOT "CardImageUse")",
     "the holy stones' slots"},
    {"UI/Textures/Item", R"(SELECT "Icon" FROM "Item" WHERE "ItemType" <> 24 AND NOT ("ItemType" = 17 AND "CardImageUse"))",
     "the item slots"},
    {"UI/Textures/Item", R"(SELECT "Reward_Icon" FROM "Reward_Attendance")", "the attendance calendar"},
    {"UI/Textures/Player",
     R"(SELECT "BasicCharIconCircle" FROM "Player" UNION SELECT "BasicCharIconSquare" FROM "Player" UNION
        SELECT "CharIconCircle" FROM "Item" WHERE "CharIconCircle" <> '' UNION
        SELECT "CharIconSquare" FROM "Item" WHERE "CharIconSquare" <> '')",
     "the players' faces"},
    {"UI/Textures/Monsters", R"(SELECT "Icon" FROM "Npc" UNION SELECT "Icon" FROM "Monster")",
     "the faces of NPCs and monsters (stage information, boss name, NPC list, map marks)"},
    {"UI/Textures/Monsters", R"(SELECT "Icon" FROM "System_MailForm" WHERE "MailType" <> 11)", "the system mails' senders"},
    {"UI/Textures/Map", R"(SELECT "Map2D" FROM "Field" WHERE "Map2D" <> '')", "the field maps"},
    {"UI/Textures/Map", R"(SELECT "FieldImage" FROM "Field" WHERE "ID" IN (SELECT "OpenFieldID" FROM "Quest"))", "the quests' chapter titles"},
    {"UI/Textures/Map", R"(SELECT "Adventure_BG" FROM "Map_Area")", "the adventure map"},
    {"UI/Textures/Shop", R"(SELECT "IconName" FROM "Store_Goods" UNION SELECT "IconName" FROM "Store_Inapp")",
     "the shop's slots"},
};

// The texture names of a bundle on the patch server ("UI/Textures/Cards/Card_Smash"),
// empty when the manifest does not list the bundle.
std::set<std::string> TexturesOfBundle(const std::string& bundle) {
  const std::string dir = std::string(SAMPLE_PATCH_DIR) + "/resource/live/AssetBundles/Android/VERSIONS/V1/";
  std::string error;
  auto patch = engine::AssetBundle::LoadFromFile(dir + "PATCH", &error);
  auto manifest = patch ? patch->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest") : nullptr;
  if (!manifest) return {};
  const std::vector<std::string> listed = manifest->GetAllAssetBundles();
  if (std::find(listed.begin(), listed.end(), bundle) == listed.end()) return {};
  auto b = engine::AssetBundle::LoadFromFile(dir + bundle, &error);
  std::set<std::string> out;
  if (!b) return out;
  const std::string prefix = "Assets/ResourceData/";
  for (const std::string& name : b->GetAllAssetNames())
    if (name.starts_with(prefix) && name.ends_with(".png")) out.insert(name.substr(prefix.size(), name.size() - prefix.size() - 4));
  return out;
}

// The bundle of a resource path by the naming rule.
std::string BundleOf(const std::string& path) {
  std::string name = path.substr(0, path.rfind('/'));
  std::replace(name.begin(), name.end(), '/', '-');
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name + ".pack";
}

TEST_F(SampleContentTest, EveryTextureTheContentOrTheCodeNamesIsATextureOfItsFoldersBundle) {
  // path -> who names it
  std::map<std::string, std::string> named;
  for (const NamedTextures& t : kNamedTextures)
    for (const std::string& name : Misses(m_db, t.namesSql)) {
      // A row that shows a picture has a name for it.
      EXPECT_NE(name, "") << t.shownBy << ": a row without an icon in " << t.namesSql;
      EXPECT_NE(name, "NULL") << t.shownBy << ": a row without an icon in " << t.namesSql;
      if (!name.empty() && name != "NULL") named.emplace(std::string(t.folder) + "/" + name, t.shownBy);
    }
  // The literal texture paths of the templates and scenes, and those the code
  // spells out (a path, or a name given to a folder's path builder).
  const std::regex literalPath(R"rx("(UI/Textures/[A-Za-z0-9_/]*[A-Za-z0-9_])")rx");
  const std::regex builtName(R"rx(Build(Card|Monster|Player|Item|Shop|Holystone|Map)TexPath\("([A-Za-z0-9_]+)"\))rx");
  const std::map<std::string, std::string> folderOf = {{"Card", "Cards"},   {"Monster", "Monsters"}, {"Player", "Player"},
                                                       {"Item", "Item"},    {"Shop", "Shop"},        {"Holystone", "HolyStones"},
                                                       {"Map", "Map"}};
  size_t files = 0;
  for (const char* root : {"src", "app", "data/Resources", "data/Scenes", "data/Content"})
    for (const auto& e : fs::recursive_directory_iterator(fs::path(CLIENT_SOURCE_DIR) / root)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".prefab" && ext != ".scene")) continue;
      ++files;
      std::istringstream lines(ReadFile(e.path()));
      for (std::string line; std::getline(lines, line);) {
        if (line.find_first_not_of(" \t") != std::string::npos && line.compare(line.find_first_not_of(" \t"), 2, "//") == 0)
          continue;  // comments name example paths
        for (auto it = std::sregex_iterator(line.begin(), line.end(), literalPath); it != std::sregex_iterator(); ++it)
          named.emplace((*it)[1], e.path().filename().string());
        for (auto it = std::sregex_iterator(line.begin(), line.end(), builtName); it != std::sregex_iterator(); ++it)
          named.emplace("UI/Textures/" + folderOf.at((*it)[1]) + "/" + std::string((*it)[2]), e.path().filename().string());
      }
    }
  ASSERT_GT(files, 1000u) << "the scan of the sources found too few files";
  ASSERT_GT(named.size(), 50u);
  std::map<std::string, std::set<std::string>> bundles;
  for (const auto& [path, by] : named) {
    const std::string bundle = BundleOf(path);
    if (!bundles.count(bundle)) bundles[bundle] = TexturesOfBundle(bundle);
    EXPECT_TRUE(bundles[bundle].count(path)) << path << " (named by " << by << ") is no texture of " << bundle;
  }
}

// -- templates, clips and signals

// The templates the code names by their folder and name ("Effects/EF_...",
// "UI3dRes/...", "Manager/...", "Monster/...", "Sound/UI/..."): every one is a
// template of the content.
TEST_F(SampleContentTest, EveryTemplateTheCodeNamesByItsPathIsATemplateOfTheContent) {
  const std::regex pathName(R"re("((?:Effects|UI3dRes|Manager|Monster|Minion|Sound/UI|Sound/BGM)/[A-Za-z0-9_]+)")re");
  std::set<std::string> paths;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(CLIENT_SOURCE_DIR) / "src")) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const std::string text = ReadFile(e.path());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pathName); it != std::sregex_iterator(); ++it)
      paths.insert((*it)[1]);
  }
  ASSERT_GT(paths.size(), 8u) << "the scan of the sources found no template paths";
  for (const std::string& path : paths) EXPECT_TRUE(HasTemplate(path)) << path;
}

// Every sound template names its clip, and the clip is a sound of the content
// (a clip, or a sound kept as text that the pack tool makes one of), so no
// sound the code plays is silent for want of one.
TEST_F(SampleContentTest, EverySoundTemplateHasItsClip) {
  size_t sounds = 0;
  for (const auto& e : fs::recursive_directory_iterator(kResources / "Sound")) {
    if (e.path().extension() != ".prefab") continue;
    const std::string rel = fs::relative(e.path(), kResources).replace_extension().generic_string();
    SCOPED_TRACE(rel);
    std::vector<std::string> clips;
    std::function<void(const boost::json::object&)> walk = [&](const boost::json::object& o) {
      if (const auto* components = o.if_contains("components"))
        for (const auto& c : components->as_array()) {
          if (c.at("type") != "AudioSource") continue;
          const auto* fields = c.as_object().if_contains("fields");
          const auto* clip = fields ? fields->as_object().if_contains("clip") : nullptr;
          const auto* asset = clip && clip->is_object() ? clip->as_object().if_contains("$asset") : nullptr;
          clips.push_back(asset ? std::string(asset->as_string()) : "");
        }
      if (const auto* children = o.if_contains("children"))
        for (const auto& child : children->as_array()) walk(child.as_object());
    };
    walk(boost::json::parse(ReadFile(e.path())).at("root").as_object());
    ASSERT_FALSE(clips.empty()) << "a sound template without an audio source";
    for (const std::string& clip : clips) {
      EXPECT_FALSE(clip.empty()) << "an audio source without its clip";
      if (!clip.empty()) {
        EXPECT_TRUE(fs::exists(kResources / (clip + ".clip")) || fs::exists(kResources / (clip + ".wav"))) << clip;
      }
    }
    ++sounds;
  }
  EXPECT_GT(sounds, 20u);
}

// The text columns of a query's rows.
std::vector<std::vector<std::string>> Rows(SqliteConnection& db, const std::string& sql) {
  std::vector<std::vector<std::string>> out;
  SqliteStatement s;
  if (!s.Prepare(db, sql)) {
    ADD_FAILURE() << "cannot read: " << sql;
    return out;
  }
  while (s.Step() == SqliteStatement::StepResult::Row) {
    std::vector<std::string> row;
    for (int c = 0; c < sqlite3_column_count(s.handle()); ++c) {
      const unsigned char* v = sqlite3_column_text(s.handle(), c);
      row.emplace_back(v ? reinterpret_cast<const char*>(v) : "");
    }
    out.push_back(std::move(row));
  }
  return out;
}

// The clips of a template's animations, none when there is no such template.
std::optional<std::set<std::string>> ClipsOf(const std::string& path) {
  if (!HasTemplate(path)) return std::nullopt;
  std::set<std::string> clips;
  std::function<void(const boost::json::object&)> walk = [&](const boost::json::object& o) {
    if (const auto* components = o.if_contains("components"))
      for (const auto& c : components->as_array()) {
        const auto* fields = c.as_object().if_contains("fields");
        const auto* list = c.at("type") == "Animation" && fields ? fields->as_object().if_contains("clips") : nullptr;
        if (list)
          for (const auto& clip : list->as_array()) clips.insert(std::string(clip.at("name").as_string()));
      }
    if (const auto* children = o.if_contains("children"))
      for (const auto& child : children->as_array()) walk(child.as_object());
  };
  walk(boost::json::parse(ReadFile(kResources / (path + ".prefab"))).at("root").as_object());
  return clips;
}

// A unit's model and its animation sets ("<set path>_Common", "_World",
// "_Battle", and one set per spell animation), as the motion control loads them.
struct UnitClips {
  std::string model, setPath, prefix;  // prefix: of its clip names, "CH_Warrior_", "Goblin_"
  // Where the clip named prefix + motion is: the model, or the set its motion's
  // tag names (a motion without a tag is a set of its own); empty when found.
  std::string Miss(const std::string& motion) const {
    const auto inModel = ClipsOf(model);
    if (!inModel) return "no model " + model;
    if (inModel->count(prefix + motion)) return "";
    std::string set = setPath + "_" + motion;
    for (const char* tag : {"Common", "World", "Battle"})
      if (motion.rfind(std::string(tag) + "_", 0) == 0) set = setPath + "_" + tag;
    const auto inSet = ClipsOf(set);
    if (!inSet) return "no set " + set + " for " + prefix + motion;
    return inSet->count(prefix + motion) ? "" : prefix + motion + " is a clip of neither " + model + " nor " + set;
  }
};

// Every clip the clip tables name for a sample unit (every motion of every
// class, monster and NPC), every animation of the spells the stages' fights
// cast, and every animation the tutorial's lines play, is a clip of the unit's
// model or of the animation set it is loaded from.
TEST_F(SampleContentTest, EveryClipASampleUnitPlaysIsAClipOfItsModelOrItsSet) {
  std::map<std::string, UnitClips> players;  // by job
  for (const auto& r : Rows(m_db, "SELECT \"Name_Ref\" FROM \"Type_Job\" WHERE \"ID\" IN (SELECT \"Job\" FROM \"Player\")"))
    players[r[0]] = {"Player/" + r[0] + "/" + r[0], "Player/" + r[0] + "/" + r[0], "CH_" + r[0] + "_"};
  ASSERT_FALSE(players.empty());
  for (const auto& [job, unit] : players)
    for (std::string_view motion : GPlayerAnimName::kNames)
      if (motion != "eMax" && motion.find("_Range_") == std::string_view::npos) {
        EXPECT_EQ(unit.Miss(std::string(motion)), "") << "the " << job << "'s motion " << motion;
      }

  std::map<int64_t, UnitClips> monsters;
  const auto creatures = [&](const char* table, const std::string_view* motions, size_t count) {
    for (const auto& r : Rows(m_db, std::string("SELECT \"ID\", \"PrefabFolder\", \"Prefab\", \"AnimationFolder\", "
                                                "\"AnimationName\" FROM \"") + table + "\" WHERE \"Prefab\" <> ''")) {
      SCOPED_TRACE(std::string(table) + " " + r[0]);
      EXPECT_FALSE(r[4].empty()) << "a unit without the prefix of its clip names plays none";
      const UnitClips unit{"Monster/" + r[1] + "/" + r[2], "Monster/" + r[3] + "/" + r[4], r[4] + "_"};
      if (std::string(table) == "Monster") monsters[std::stoll(r[0])] = unit;
      for (size_t i = 0; i < count; ++i)
        if (motions[i] != "eMax") {
          EXPECT_EQ(unit.Miss(std::string(motions[i])), "") << motions[i];
        }
    }
  };
  creatures("Monster", GMonsterAnimName::kNames, std::size(GMonsterAnimName::kNames));
  creatures("Npc", GNpcAnimName::kNames, std::size(GNpcAnimName::kNames));

  // A spell's six animations, played by its caster.
  const auto spellAnimations = [&](int64_t spell) {
    std::vector<std::string> names;
    for (const auto& r : Rows(m_db, "SELECT \"CastingAniStart\", \"CastingAniLoop\", \"CastingAniEnd\", \"FireAniStart\", "
                                    "\"FireAniLoop\", \"FireAniEnd\" FROM \"Spell\" WHERE \"ID\" = " + std::to_string(spell)))
      for (const std::string& n : r)
        if (!n.empty()) names.push_back(n);
    return names;
  };
  standins::WorldSettings world = standins::SampleWorldSettings();
  std::string error;
  ASSERT_TRUE(standins::LoadFights(world, error)) << error;
  ASSERT_TRUE(standins::LoadSocial(world, error)) << error;
  // A duelist is the world's second player, of her class; in the arena's
  // field it is the arena's challenger, of its class.
  const standins::WorldSettings sample = standins::SampleWorldSettings();
  const auto jobName = [&](int32_t job) {
    std::string name;
    for (const auto& r : Rows(m_db, "SELECT \"Name_Ref\" FROM \"Type_Job\" WHERE \"ID\" = " + std::to_string(job)))
      name = r[0];
    return name;
  };
  const std::string secondJob = jobName(world.social.other.job);
  const std::string challengerJob = jobName(sample.arena.opponentJob);
  ASSERT_TRUE(players.count(secondJob)) << "the second player's class " << world.social.other.job;
  ASSERT_TRUE(players.count(challengerJob)) << "the arena challenger's class " << sample.arena.opponentJob;
  for (const standins::FightScript& f : world.fights) {
    SCOPED_TRACE("stage " + std::to_string(f.stageField));
    const std::string& duelistJob = f.stageField == sample.arena.fieldId ? challengerJob : secondJob;
    for (const standins::FightCard& c : f.cards)
      for (const auto& r : Rows(m_db, "SELECT \"Name_Ref\" FROM \"Type_Job\" WHERE \"ID\" = (SELECT \"Job\" FROM \"Card\" "
                                      "WHERE \"ID\" = " + std::to_string(c.id) + ")"))
        for (const std::string& name : spellAnimations(c.spell))
          EXPECT_EQ(players[r[0]].Miss(name), "") << "card " << c.id << ", spell " << c.spell;
    for (const standins::FightMonster& m : f.monsters)
      if (m.duelist) {
        for (const std::string& name : spellAnimations(m.spell))
          EXPECT_EQ(players[duelistJob].Miss(name), "") << "the duelist, a " << duelistJob << ", spell " << m.spell;
      } else if (monsters.count(m.entry)) {
        for (const std::string& name : spellAnimations(m.spell))
          EXPECT_EQ(monsters[m.entry].Miss(name), "") << "monster " << m.entry << ", spell " << m.spell;
      }
  }
  // The lines of the tutorials: the player's own character plays the line's animation.
  for (const auto& r : Rows(m_db, "SELECT \"ID\", \"Animation\" FROM \"TutorialScript\" WHERE \"Speaker\" = 0 AND "
                                  "\"Animation\" <> ''"))
    for (const auto& [job, unit] : players) EXPECT_EQ(unit.Miss(r[1]), "") << "tutorial line " << r[0] << ", " << job;
}

// Every signal the battle tutorial's simulated spells wait for is in the
// tutorial's signal table, for the animation its caster plays: each hit the
// spell's script counts on and the end of the animation (ShotEnd, or AniEnd
// for the monsters); and every animation of the table is a clip of the content.
TEST_F(SampleContentTest, EverySignalATutorialSpellWaitsForIsInTheSignalTable) {
  // The signals each script waits for, from the simulation's sources: a
  // script's class names its SpellScriptId and then the signals it adds.
  std::map<std::string, std::set<int32_t>> scripts;
  std::map<std::string, int32_t> signalOf;
  for (int32_t v = 1; v < static_cast<int32_t>(Type_SignalEvent::Max); ++v)
    signalOf[ToString(static_cast<Type_SignalEvent>(v))] = v;
  const std::regex scriptId(R"re(SpellScriptId = "([A-Za-z0-9_]+)")re"), signal(R"(Sig::(\w+))"),
      targetHits(R"(class \w+ : public TargetHits<(\d)>)");
  for (const auto& e : fs::directory_iterator(fs::path(CLIENT_SOURCE_DIR) / "src/tutorial/simulation")) {
    if (e.path().extension() != ".cpp") continue;
    const std::string text = ReadFile(e.path());
    for (size_t at = text.find("\nclass "); at != std::string::npos;) {
      const size_t next = text.find("\nclass ", at + 1);
      const std::string body = text.substr(at, next == std::string::npos ? std::string::npos : next - at);
      at = next;
      std::smatch id, hits;
      if (!std::regex_search(body, id, scriptId)) continue;
      std::set<int32_t>& waits = scripts[id[1]];
      for (auto it = std::sregex_iterator(body.begin(), body.end(), signal); it != std::sregex_iterator(); ++it)
        if (signalOf.count((*it)[1])) waits.insert(signalOf[(*it)[1]]);
      if (std::regex_search(body, hits, targetHits))
        for (int k = 0; k < std::stoi(hits[1]); ++k) waits.insert(static_cast<int32_t>(Type_SignalEvent::Hit1) + k);
    }
  }
  ASSERT_GT(scripts.size(), 10u) << "the scan of the simulation found no scripts";

  std::map<std::string, std::set<int32_t>> table;  // animation -> its signals
  for (const auto& r : Rows(m_db, "SELECT \"AnimationName\", \"SignalType\" FROM \"TutorialSignal\""))
    table[r[0]].insert(std::stoi(r[1]));
  ASSERT_FALSE(table.empty());

  // The tutorial's spells: the Warrior's normal attacks, the cards of its
  // hand and the monsters' spells its graph names; each with the animation
  // its caster plays ("CH_<Job>_" for the player's scripts, the monsters'
  // clip prefix for theirs).
  const std::string graph = ReadFile(kResources / "TutorialFSM/BattleTutorial.prefab");
  const auto numbers = [&](const char* field) {
    std::set<int64_t> out;
    const std::regex re(std::string("\"") + field + R"(": (\d+))");
    for (auto it = std::sregex_iterator(graph.begin(), graph.end(), re); it != std::sregex_iterator(); ++it)
      out.insert(std::stoll((*it)[1]));
    return out;
  };
  std::set<int64_t> spells(std::begin(Tutorial_SpawnPlayer::kSpells), std::end(Tutorial_SpawnPlayer::kSpells));
  for (int64_t card : numbers("m_CardID_0\\d"))
    for (const auto& r : Rows(m_db, "SELECT \"SpellID\" FROM \"Card\" WHERE \"ID\" = " + std::to_string(card)))
      spells.insert(std::stoll(r[0]));
  for (int64_t spell : numbers("m_Spell0\\d")) spells.insert(spell);
  std::set<std::string> monsterPrefixes;
  for (int64_t monster : numbers("m_MonsterID"))
    for (const auto& r : Rows(m_db, "SELECT \"AnimationName\" FROM \"Monster\" WHERE \"ID\" = " + std::to_string(monster)))
      monsterPrefixes.insert(r[0] + "_");
  ASSERT_FALSE(monsterPrefixes.empty());

  const int32_t shotEnd = static_cast<int32_t>(Type_SignalEvent::ShotEnd), aniEnd = static_cast<int32_t>(Type_SignalEvent::AniEnd);
  for (int64_t spell : spells) {
    const auto rows = Rows(m_db, "SELECT \"ScriptID\", \"FireAniStart\" FROM \"Spell\" WHERE \"ID\" = " + std::to_string(spell));
    ASSERT_EQ(rows.size(), 1u) << "spell " << spell;
    const std::string& script = rows[0][0];
    ASSERT_TRUE(scripts.count(script)) << "spell " << spell << ": no simulated script " << script;
    const bool mob = script.rfind("Mob_", 0) == 0;
    const std::set<std::string> prefixes =
        mob ? monsterPrefixes : std::set<std::string>{"CH_" + script.substr(0, script.find('_')) + "_"};
    for (const std::string& prefix : prefixes) {
      const std::string animation = prefix + rows[0][1];
      SCOPED_TRACE("spell " + std::to_string(spell) + " (" + script + "), " + animation);
      const std::set<int32_t>& have = table[animation];
      for (int32_t s : scripts[script]) EXPECT_TRUE(have.count(s)) << ToString(static_cast<Type_SignalEvent>(s));
      EXPECT_TRUE(have.count(shotEnd) || (mob && have.count(aniEnd))) << "no end of the animation";
    }
  }
  // The table's animations are clips of the content's models and sets.
  std::set<std::string> clips;
  for (const auto& e : fs::recursive_directory_iterator(kResources))
    if (e.path().extension() == ".prefab" && (e.path().string().find("/Player/") != std::string::npos ||
                                              e.path().string().find("/Monster/") != std::string::npos)) {
      const std::string rel = fs::relative(e.path(), kResources).replace_extension().generic_string();
      if (auto c = ClipsOf(rel)) clips.insert(c->begin(), c->end());
    }
  for (const auto& [animation, signals] : table) EXPECT_TRUE(clips.count(animation)) << animation << " is no clip";
}

// Every tab of the shop lists goods of the platform's column (Type_OS AOS):
// the crystals' tab the in-app products, every other tab its Store_Goods, so
// a way to a tab (the gold-short box's to the gold tab) finds its list.
TEST_F(SampleContentTest, EveryTabOfTheShopListsGoods) {
  for (int tab = static_cast<int>(Type_ShopTab::Equip); tab < static_cast<int>(Type_ShopTab::Max); ++tab) {
    SCOPED_TRACE(EnumName(static_cast<Type_ShopTab>(tab)));
    const std::string sql =
        tab == static_cast<int>(Type_ShopTab::Crystal)
            ? "SELECT \"ID\" FROM \"Store_Inapp\" WHERE \"OS\" = 1 AND \"GoodsType\" = 2"
            : "SELECT \"ID\" FROM \"Store_Goods\" WHERE \"OS\" = 1 AND \"StoreTab\" = " + std::to_string(tab);
    EXPECT_FALSE(Rows(m_db, sql).empty());
  }
}

// The second player's worn items (data/Social/social.json) are rows of the
// master data of her class, worn in the slots the world's rules put them in:
// her information shows each in its slot.
TEST_F(SampleContentTest, TheSecondPlayersWornItemsAreRowsOfHerClassInTheSlotsTheWorldGivesThem) {
  standins::WorldSettings world = standins::SampleWorldSettings();
  std::string error;
  ASSERT_TRUE(standins::LoadSocial(world, error)) << error;
  const standins::ScriptedPlayer& other = world.social.other;
  ASSERT_FALSE(other.equipItems.empty());
  for (const standins::WorldItem& i : other.equipItems) {
    SCOPED_TRACE("item " + std::to_string(i.tableId));
    const auto rows = Rows(m_db, "SELECT \"SlotType\", \"Job\" FROM \"Item\" WHERE \"ID\" = " + std::to_string(i.tableId));
    ASSERT_EQ(rows.size(), 1u);
    const standins::ItemRow* kind = world.items.Item(i.tableId);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(rows[0][0], std::to_string(kind->slotType));
    EXPECT_TRUE(rows[0][1] == "0" || rows[0][1] == std::to_string(other.job)) << "of class " << rows[0][1];
  }
}

// Every template and scene of the content reads with the client's own
// component types: each type, field and event binding it names is there.
class SampleTemplatesTest : public testsupport::EngineTest {};

TEST_F(SampleTemplatesTest, EveryTemplateAndSceneOfTheContentReadsWithTheClientsComponents) {
#ifndef CLIENT_DEVELOPER_TOOLS
  // The developer tools' own windows: their types come with the tools only.
  const std::set<std::string> toolsOnly = {"Resources/UI/Test_NpcDialog.prefab"};
#else
  const std::set<std::string> toolsOnly;
#endif
  size_t read = 0;
  for (const fs::path& dir : {kResources, fs::path(SAMPLE_CONTENT_DIR) / "Scenes"})
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".prefab" && ext != ".scene")) continue;
      if (toolsOnly.count(fs::relative(e.path(), SAMPLE_CONTENT_DIR).string())) continue;
      std::string error;
      const auto parsed = engine::ObjectTemplate::Parse(ReadFile(e.path()), e.path().stem().string(), &error);
      EXPECT_TRUE(parsed) << fs::relative(e.path(), SAMPLE_CONTENT_DIR).string() << ": " << error;
      ++read;
    }
  EXPECT_GT(read, 300u) << "the content has no templates";
}

}  // namespace
