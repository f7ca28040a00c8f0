// Chat lines arriving from the game server: 500 CHAT_MESSAGE frames sent by
// the stand-in server over loopback, read by the client's read thread,
// dispatched to the chat handler and stored by the chat model, in engine
// frames, on the sample content.
//
//   BM_ChatIntoOpenWindow  with the full chat window open: every line lists
//                          the channel again and redraws the rows in view
//   BM_ChatIntoManager     the same frames into the chat model alone (no
//                          window), the yardstick
//
// Items are chat lines. A case fails when a line went missing, when the model
// does not end on the last line sent, or (with the window) when the window
// does not list it in its newest row with the sender's markup escaped.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/GSeams.h"
#include "core/GSingletoneMgr.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "masterdata/store/DesignTableLoader.h"
#include "masterdata/types/Type_Chat.h"
#include "net/KavraEngine.h"
#include "net/protocol/OperationCode.h"
#include "player/social/GChatMgr.h"
#include "startup/GAssetBundleMgr.h"
#include "app/GClientStartup.h"
#include "support/StandInGameServer.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/chat/GChatBlock.h"
#include "ui/social/chat/GChatBlock_MessageBuilder.h"
#include "ui/social/chat/GChatWindow.h"
#include "ui/social/chat/GUIWindowChatWindow.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"

namespace {

constexpr int kLines = 500;
constexpr float kFrame = 1.0f / 30.0f;
constexpr int16_t kChat = static_cast<int16_t>(OperationCode::CHAT_MESSAGE);
constexpr Type_Chat kKinds[] = {Type_Chat::Normal, Type_Chat::Party, Type_Chat::Guild, Type_Chat::Whisper};

std::string Message(int64_t round, int i) { return "[ff0000]" + std::to_string(round) + "번째 " + std::to_string(i); }

// One round's frames: lines of the four player channels the local channel
// shows, from senders whose names carry markup.
std::vector<uint8_t> Stream(int64_t round) {
  std::vector<uint8_t> out;
  for (int i = 0; i < kLines; ++i) {
    boost::json::object line{{"ChatType", static_cast<int>(kKinds[i % 4])},
                             {"Message", Message(round, i)},
                             {"Chatter", "[00ff00]말하는이" + std::to_string(i % 7)},
                             {"ChattterId", 5000 + i % 7}};
    const auto f = testsupport::StandInGameServer::Frame(0, kChat, 0, boost::json::serialize(line));
    out.insert(out.end(), f.begin(), f.end());
  }
  return out;
}

class ChatField {
 public:
  explicit ChatField(bool withWindow) : m_withWindow(withWindow) { m_error = Build(); }
  ~ChatField() {
    if (GChatMgr::IsSafe()) GChatMgr::Get()->RemoveEvent(m_count);
    GSingletoneMgr::Get()->Clear();
    m_engine.reset();
    GSeams::Reset();
    std::filesystem::remove_all(m_root);
  }
  const std::string& error() const { return m_error; }

  // One round of lines, stepped until the model stored every one.
  bool Round() {
    ++m_round;
    const std::vector<uint8_t> stream = Stream(m_round);
    m_target += kLines;
    if (!m_server.SendRaw(stream)) return false;
    for (int guard = 0; m_stored < m_target && guard < 100000; ++guard) m_engine->Step(kFrame);
    return m_stored == m_target;
  }

  // Empty when the model and the window hold the round's last line.
  std::string Check() const {
    const std::string last = Message(m_round, kLines - 1);
    const std::optional<NDChatReponse> newest = GChatMgr::Get()->GetMessageLastOne();
    if (!newest || newest->Message != last) return "the model does not end on the last line";
    if (GChatMgr::Get()->GetMessage().size() != GChatMgr::kMaxLogLines) return "the local channel lost lines";
    GUIWindowChatWindow* wnd = GUIMgr::Get()->GetUI<GUIWindowChatWindow>();
    if (!m_withWindow) return wnd && wnd->IsVisible() ? "a chat window in the manager's case" : "";
    GChatWindow* chat = wnd ? wnd->Chat() : nullptr;
    if (!chat || chat->list.empty() || chat->list.back().Message != last) return "the window does not list the last line";
    for (int i = 0; engine::GameObject* row = chat->ScrollView->GetItem(i); ++i) {
      const GChatBlock* block = row->GetComponent<GChatBlock>();
      if (!block || !row->activeInHierarchy() || block->m_Data.Message != last) continue;
      const GChatBlock_MessageBuilder* builder = block->TextBuilder.Get();
      if (!builder || !builder->PresetLabel) return "the newest row draws no text";
      return builder->PresetLabel->GetText() == GChatMgr::EscapeMarkup(last) ? "" : "the newest row is not escaped";
    }
    return "no row shows the last line";
  }

 private:
  std::string Build() {
    engine::Console::SetStandardErrorEnabled(false);
    m_root = (std::filesystem::temp_directory_path() / ("bench_chat_" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(m_root);
    engine::ApplicationSettings s;
    s.dataPath = SAMPLE_CONTENT_DIR;
    s.persistentDataPath = m_root + "/persistent";
    std::filesystem::create_directories(s.persistentDataPath);
    m_engine = std::make_unique<engine::Engine>(s);
    AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;
    GClientStartup::Run();
    if (!DesignTableLoader::Get()->IsOpen()) return "no master data";
    if (!GUIMgr::Get()) return "no window manager";
    KavraEngine* net = KavraEngine::Get();
    net->Connect(m_server.address(), m_server.port(), "bench");
    for (int i = 0; i < 200 && !net->IsConnected(); ++i) m_engine->Step(kFrame);
    if (!net->IsConnected() || !m_server.WaitForConnections(1)) return "no connection";
    m_count = engine::Action([this] { ++m_stored; });
    GChatMgr::Get()->AddEvent(m_count);
    if (m_withWindow) {
      GUIWindowChatWindow* wnd = GUIMgr::Get()->ShowUI<GUIWindowChatWindow>();
      for (int i = 0; i < 60 && !wnd->IsVisible(); ++i) m_engine->Step(kFrame);
      if (!wnd->IsVisible() || !wnd->Chat()) return "no chat window";
    }
    m_stored = 0;  // the window's own channel set-up raised the event too
    if (!Round()) return "the first round did not arrive";
    return Check();
  }

  bool m_withWindow;
  std::string m_root;
  std::unique_ptr<engine::Engine> m_engine;
  testsupport::StandInGameServer m_server;
  engine::Action m_count;
  int64_t m_stored = 0;
  int64_t m_target = 0;
  int64_t m_round = 0;
  std::string m_error;
};

void Run(benchmark::State& state, bool withWindow) {
  ChatField field(withWindow);
  if (!field.error().empty()) {
    state.SkipWithError(field.error().c_str());
    return;
  }
  for (auto _ : state)
    if (!field.Round()) {
      state.SkipWithError("lines went missing");
      return;
    }
  if (std::string why = field.Check(); !why.empty()) state.SkipWithError(why.c_str());
  state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_ChatIntoOpenWindow(benchmark::State& state) { Run(state, true); }
void BM_ChatIntoManager(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_ChatIntoOpenWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChatIntoManager)->Unit(benchmark::kMillisecond);

}  // namespace
