/*
 * Reads fight scripts line by line into FightScript values. Each line is cut at its comment and
 * split into a Words list, and its first word picks the branch that fills the script's members.
 * Lines build on what came before: a monster belongs to the phase opened by the latest wave line.
 * Rules that need the whole text, such as each deck card having a card line, are checked after the
 * last line. LoadFolder applies Parse to a folder's files and stops at the first failure.
 */
#include "FightScript.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <sstream>

#include "engine/File.h"

namespace standins {

namespace {

// The words of one statement, with its keyword-value pairs found by name.
class Words {
 public:
  explicit Words(std::vector<std::string> w) : m_w(std::move(w)) {}
  size_t size() const { return m_w.size(); }
  const std::string& operator[](size_t i) const { return m_w[i]; }

  // Reads word `i` as a number and succeeds only when the whole word was used. An index past the
  // end is simply false, so callers need not check the length first.
  template <class T>
  bool At(size_t i, T& out) const {
    if (i >= m_w.size()) return false;
    const std::string& s = m_w[i];
    if constexpr (std::is_floating_point_v<T>) {
      try {
        size_t used = 0;
        const double v = std::stod(s, &used);
        // stod accepts a number with text behind it: for `3.5s` it uses 3 of 4 characters, and
        // this comparison refuses the word.
        if (used != s.size()) return false;
        out = static_cast<T>(v);
        return true;
      } catch (...) {
        return false;
      }
    } else {
      // from_chars follows the type of `out`: `-1` fails for an unsigned id, and `2.5` fails for
      // an integer because reading stops at the point.
      auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
      return ec == std::errc() && end == s.data() + s.size();
    }
  }
  // The value after the word `key` at or after `from`; false when the key is
  // missing (and `required`) or its value does not read.
  template <class T>
  bool Named(const std::string& key, T& out, size_t from, bool required = true) const {
    // Steps over pairs, so `from` must be the index of a key. In `card 7 cost 3 spell 8` the keys
    // sit at 2 and 4, and values are never taken for keys. The first of two equal keys wins.
    for (size_t i = from; i + 1 < m_w.size(); i += 2)
      if (m_w[i] == key) return At(i + 1, out);
    return !required;
  }
  // Every word from `from` on is a known key followed by a value.
  bool OnlyKeys(size_t from, std::initializer_list<const char*> keys, std::string& bad) const {
    // A known key at the very end, without its value, is reported in `bad` as well.
    for (size_t i = from; i < m_w.size(); i += 2) {
      if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return m_w[i] == k; }) || i + 1 >= m_w.size()) {
        bad = m_w[i];
        return false;
      }
    }
    return true;
  }

 private:
  std::vector<std::string> m_w;
};

}  // namespace

// The pointer leads into `cards`, so adding a card may invalidate it. Null means no card has this
// id.
const FightCard* FightScript::Card(uint32_t id) const {
  for (const FightCard& c : cards)
    if (c.id == id) return &c;
  return nullptr;
}

std::optional<FightScript> FightScript::Parse(const std::string& text, std::string& error) {
  FightScript f;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    // Counted before blank and comment lines are skipped, so the number in a message matches the
    // line in the file.
    ++number;
    if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::vector<std::string> list;
    for (std::string w; words >> w;) list.push_back(w);
    if (list.empty()) continue;
    const Words w(std::move(list));
    const std::string& key = w[0];
    std::string bad;
    bool ok = true;
    if (key == "stage") {
      ok = w.size() == 2 && w.At(1, f.stageField) && f.stageField > 0;
    } else if (key == "start") {
      // The heading is optional, so the word count is tested first: four words leave it at its
      // default, five require it to read.
      ok = (w.size() == 4 || w.size() == 5) && w.At(1, f.startX) && w.At(2, f.startY) && w.At(3, f.startZ) &&
           (w.size() == 4 || w.At(4, f.startHeading));
    } else if (key == "phase") {
      ok = w.size() == 2 && w.At(1, f.phase);
    } else if (key == "prelude") {
      ok = w.At(1, f.prelude) && f.prelude > 0 && w.OnlyKeys(2, {"for"}, bad) && w.Named("for", f.preludeSeconds, 2) &&
           f.preludeSeconds > 0;
    } else if (key == "avatar") {
      ok = w.OnlyKeys(1, {"hp"}, bad) && w.Named("hp", f.avatarHp, 1) && f.avatarHp > 0;
    } else if (key == "mp") {
      // `regen` and `every` may be left out and then keep the defaults of the struct. The range
      // checks stand last because they compare values read earlier in the chain.
      ok = w.At(1, f.mpStart) && w.OnlyKeys(2, {"max", "regen", "every"}, bad) && w.Named("max", f.mpMax, 2) &&
           w.Named("regen", f.mpRegen, 2, false) && w.Named("every", f.mpEvery, 2, false) && f.mpEvery > 0 &&
           f.mpStart >= 0 && f.mpStart <= f.mpMax;
    } else if (key == "hand") {
      ok = w.At(1, f.firstHand) && w.OnlyKeys(2, {"max", "deal"}, bad) && w.Named("max", f.maxHand, 2) &&
           w.Named("deal", f.dealEvery, 2) && f.dealEvery > 0 && f.firstHand >= 0 && f.firstHand <= f.maxHand;
    } else if (key == "card") {
      FightCard c;
      // The order matters: `aura` is read before the `for` test evaluates `c.aura != 0`, so a
      // duration is required just when an aura was given.
      ok = w.At(1, c.id) && w.OnlyKeys(2, {"cost", "spell", "damage", "aura", "for"}, bad) &&
           w.Named("cost", c.cost, 2) && w.Named("spell", c.spell, 2) && w.Named("damage", c.damage, 2) &&
           w.Named("aura", c.aura, 2, false) && w.Named("for", c.auraSeconds, 2, c.aura != 0) && c.cost >= 0;
      if (ok && f.Card(c.id)) return fail("card " + w[1] + " is described twice");
      f.cards.push_back(c);
    } else if (key == "deck") {
      // Ids are appended, so several deck lines make one longer deck. Whether each id has a card
      // is left to the end, which lets card lines follow the deck.
      for (size_t i = 1; ok && i < w.size(); ++i) {
        uint32_t id = 0;
        ok = w.At(i, id);
        f.deck.push_back(id);
      }
      ok = ok && w.size() > 1;
    } else if (key == "monster" || key == "duelist") {
      FightMonster m;
      m.duelist = key == "duelist";
      // All later positions shift with this. A monster has its place at words 2 to 4 and its keys
      // from 5; a duelist has its place at 1 to 3 and its keys from 4.
      const size_t at = m.duelist ? 1 : 2;  // a duelist has no entry of the monster table
      ok = (m.duelist || w.At(1, m.entry)) && w.At(at, m.x) && w.At(at + 1, m.y) && w.At(at + 2, m.z) &&
           w.OnlyKeys(at + 3, {"hp", "level", "attack", "spell", "every"}, bad) && w.Named("hp", m.hp, at + 3) &&
           w.Named("level", m.level, at + 3, false) && w.Named("attack", m.attack, at + 3) &&
           w.Named("spell", m.spell, at + 3) && w.Named("every", m.every, at + 3) && m.hp > 0 && m.every > 0;
      // The number of wave lines read so far is the phase: 0 before the first wave line, 1 after
      // it.
      m.wave = f.waves.size();
      f.monsters.push_back(m);
    } else if (key == "wave") {
      FightWave wave;
      ok = w.At(1, wave.state) && w.OnlyKeys(2, {"title", "for"}, bad) && w.Named("title", wave.title, 2, false) &&
           w.Named("for", wave.titleSeconds, 2, wave.title != 0) && wave.titleSeconds >= 0;
      // Before the new wave is added, the last monster must belong to the phase now closing. With
      // two wave lines in a row, the last monster has wave 0 while one wave is already stored, so
      // the second line is refused.
      if (ok && (f.monsters.empty() || f.monsters.back().wave != f.waves.size()))
        return fail("a wave follows a phase without its monsters");
      f.waves.push_back(wave);
    } else if (key == "limit") {
      ok = w.size() == 2 && w.At(1, f.limitSeconds) && f.limitSeconds > 0;
    } else if (key == "reward") {
      ok = w.OnlyKeys(1, {"gold", "exp", "stars"}, bad) && w.Named("gold", f.gold, 1, false) &&
           w.Named("exp", f.exp, 1, false) && w.Named("stars", f.stars, 1, false);
    } else {
      return fail("unknown statement '" + key + "'");
    }
    // `bad` is filled only by OnlyKeys, so an empty one means a value was missing, malformed or
    // out of range.
    if (!ok) return fail(bad.empty() ? "'" + key + "' does not read" : "'" + key + "': unknown word '" + bad + "'");
  }
  auto lacks = [&](const std::string& why) {
    error = why;
    return std::nullopt;
  };
  // A stage line accepts only positive ids, so 0 here means that no such line was read.
  if (!f.stageField) return lacks("no stage");
  if (f.monsters.empty()) return lacks("no monster");
  // The test in the wave branch runs only when another wave follows, so the final phase needs its
  // own.
  if (f.monsters.back().wave != f.waves.size()) return lacks("the last wave has no monster");
  if (f.deck.empty()) return lacks("no deck");
  for (uint32_t id : f.deck)
    if (!f.Card(id)) return lacks("the deck's card " + std::to_string(id) + " has no card line");
  error.clear();
  return f;
}

bool FightScript::LoadFolder(const std::string& folder, std::vector<FightScript>& out, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.is_regular_file() && e.path().extension() == ".fight") files.push_back(e.path());
  if (ec) {
    error = folder + ": " + ec.message();
    return false;
  }
  // Directory iteration has no defined order; sorting makes the order of the scripts repeatable.
  std::sort(files.begin(), files.end());
  for (const fs::path& p : files) {
    auto text = engine::File::ReadAllBytes(p.string());
    // This text stands when the file gives no bytes; a failing Parse replaces it with its own
    // reason.
    std::string why = "cannot be read";
    auto fight = text ? Parse(*text, why) : std::nullopt;
    if (!fight) {
      error = p.string() + ": " + why;
      return false;
    }
    fight->file = p.string();
    // Scripts are appended as they are read, so after a failure `out` still holds those of the
    // files before it.
    out.push_back(std::move(*fight));
  }
  return true;
}

}  // namespace standins
