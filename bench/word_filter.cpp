// Masking 10,000 chat lines with a list of 1,000 banned words, as every chat
// line the player sends is masked (GWordFilter: one scan per line, a tree walk
// only where a character begins some word), against the plainest way to do the
// same: for every word of the list, std::string::find over the line and
// overwrite each hit with stars.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GClientStartup.h"
#include "core/GSeams.h"
#include "core/GSingletoneMgr.h"
#include "core/Utf16.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "masterdata/store/DesignTableLoader.h"
#include "player/social/GWordFilter.h"
#include "support/MasterData.h"

namespace {

constexpr int kWords = 1000;
constexpr int kLines = 10000;

// A small deterministic generator, so every run masks the same lines.
struct Lcg {
  uint32_t state = 12345;
  uint32_t Next(uint32_t bound) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % bound;
  }
};

std::string Syllable(Lcg& r) {
  const char32_t c = 0xAC00 + r.Next(11172);
  std::string s;
  s += static_cast<char>(0xE0 | (c >> 12));
  s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  s += static_cast<char>(0x80 | (c & 0x3F));
  return s;
}

// Half the words Hangul (2 to 4 syllables), half Latin (3 to 7 letters).
std::vector<std::string> MakeWords() {
  Lcg r;
  std::vector<std::string> words;
  for (int i = 0; i < kWords; ++i) {
    std::string w;
    if (i % 2 == 0) {
      for (uint32_t n = 2 + r.Next(3); n > 0; --n) w += Syllable(r);
    } else {
      for (uint32_t n = 3 + r.Next(5); n > 0; --n) w += static_cast<char>('a' + r.Next(26));
    }
    words.push_back(w);
  }
  return words;
}

// Lines of 6 to 14 pieces (Hangul syllables, Latin words, digits, spaces and
// punctuation); one line in five holds a banned word.
std::vector<std::string> MakeLines(const std::vector<std::string>& words) {
  Lcg r;
  r.state = 777;
  std::vector<std::string> lines;
  for (int i = 0; i < kLines; ++i) {
    std::string line;
    for (uint32_t n = 6 + r.Next(9); n > 0; --n) {
      switch (r.Next(5)) {
        case 0: line += Syllable(r) + Syllable(r); break;
        case 1: line += "hello"; break;
        case 2: line += std::to_string(r.Next(1000)); break;
        case 3: line += "ㅋㅋ!"; break;
        default: line += Syllable(r); break;
      }
      line += ' ';
    }
    if (i % 5 == 0) line += words[r.Next(kWords)];
    lines.push_back(line);
  }
  return lines;
}

// An engine whose master data holds the banned chat words.
class BenchFilter {
 public:
  BenchFilter() : words(MakeWords()), lines(MakeLines(words)) {
    engine::Console::SetStandardErrorEnabled(false);
    m_root = (std::filesystem::temp_directory_path() / ("bench_word_filter_" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(m_root);
    engine::ApplicationSettings s;
    s.dataPath = m_root + "/data";
    s.persistentDataPath = m_root + "/persistent";
    std::filesystem::create_directories(s.dataPath);
    m_engine = std::make_unique<engine::Engine>(s);
    GClientStartup::RegisterSubsystems();

    std::string sql =
        "CREATE TABLE \"Banned_ChatWord\" (\"ID\" INT PRIMARY KEY, \"BannedWord\" TEXT);"
        "CREATE TABLE \"Banned_IDWord\" (\"ID\" INT PRIMARY KEY, \"BannedWord\" TEXT);";
    for (int i = 0; i < kWords; ++i)
      sql += "INSERT INTO \"Banned_ChatWord\" VALUES (" + std::to_string(i + 1) + ", '" + words[i] + "');";
    testsupport::InstallMasterData({"masterdata/lang.sql"}, sql);
    DesignTableLoader::Get();
    filter = GWordFilter::Get();
    ready = filter && filter->ChatList().WordCount() > static_cast<size_t>(kWords / 2);
  }
  ~BenchFilter() {
    GSingletoneMgr::Get()->Clear();
    m_engine.reset();
    GSeams::Reset();
    std::filesystem::remove_all(m_root);
  }

  std::vector<std::string> words;
  std::vector<std::string> lines;
  GWordFilter* filter = nullptr;
  bool ready = false;

 private:
  std::string m_root;
  std::unique_ptr<engine::Engine> m_engine;
};

// Whether a round masked at least the lines given a banned word (one in five;
// a few more hold one by chance).
bool EveryWordLineMasked(size_t masked) { return masked >= kLines / 5 && masked < kLines / 2; }

void BM_WordFilterChatLines(benchmark::State& state) {
  BenchFilter b;
  if (!b.ready) {
    state.SkipWithError("the word list could not be loaded");
    return;
  }
  size_t masked = 0;
  for (auto _ : state) {
    masked = 0;
    for (const std::string& line : b.lines) {
      std::string out = b.filter->Filter(line, GWordFilter::eType::Bad);
      masked += out.size() != line.size() || out != line;
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.counters["masked_lines"] = static_cast<double>(masked);
  if (!EveryWordLineMasked(masked)) state.SkipWithError("lines with a banned word went through");
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_WordFilterChatLines)->Unit(benchmark::kMillisecond);

// Every word searched in every line with std::string::find; each hit becomes
// one star per UTF-16 unit of the word.
void BM_PlainFindPerWord(benchmark::State& state) {
  BenchFilter b;
  if (!b.ready) {
    state.SkipWithError("the word list could not be loaded");
    return;
  }
  std::vector<std::string> stars;
  for (const std::string& w : b.words) stars.emplace_back(Utf16Length(w), '*');
  size_t masked = 0;
  for (auto _ : state) {
    masked = 0;
    for (const std::string& line : b.lines) {
      std::string out = line;
      bool hit = false;
      for (size_t k = 0; k < b.words.size(); ++k) {
        const std::string& w = b.words[k];
        for (size_t at = out.find(w); at != std::string::npos; at = out.find(w, at + stars[k].size())) {
          out.replace(at, w.size(), stars[k]);
          hit = true;
        }
      }
      masked += hit;
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.counters["masked_lines"] = static_cast<double>(masked);
  if (!EveryWordLineMasked(masked)) state.SkipWithError("lines with a banned word went through");
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_PlainFindPerWord)->Unit(benchmark::kMillisecond);

}  // namespace
