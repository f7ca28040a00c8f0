#include "app/RoadReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <typeindex>

#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "core/GLog.h"
#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/Console.h"
#include "engine/GameObject.h"
#include "engine/NativeDialog.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/RichTextLabel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextMeasure.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetCollider.h"
#include "engine/Time.h"
#include "masterdata/tables/DBC_Card.h"
#include "net/GPacketWaitUiMgr.h"
#include "net/KavraEngine.h"
#include "net/KavraResponse.h"
#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/GStageClearInfo.h"
#include "net/protocol/records/StageMessages.h"
#include "player/GUserDataMgr.h"
#include "player/items/GItemMgr.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GMainModeMgr.h"
#include "startup/GPreProcessCtrl.h"
#include "tutorial/GTutorialFrameMgr.h"
#include "tutorial/simulation/GVirtualServer.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/battle/GUIHUD_BattleAura.h"
#include "ui/stage/battleresult/GUIBattleResultMainFrame.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GUnit.h"

namespace {

// "(x, y, z)" with one decimal.
std::string Place(const engine::Vector3& p) {
  char buf[96];
  std::snprintf(buf, sizeof(buf), "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
  return buf;
}

// The labels' texts under a window, in hierarchy order, without those of
// nested windows' own panels being counted twice.
std::string Texts(engine::GameObject* window) {
  std::string out;
  for (engine::Label* label : window->GetComponentsInChildren<engine::Label>()) {
    if (label->text().empty()) continue;
    if (!out.empty()) out += " | ";
    out += label->text();
  }
  return out;
}

// Whether a text shows nothing once its markup and spaces are taken out.
bool ShowsNothing(std::string_view text) {
  if (text.empty()) return true;
  const std::string shown = engine::TextMeasure::StripMarkup(text);
  for (size_t i = 0; i < shown.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(shown[i]);
    if (c == ' ' || (c >= '\t' && c <= '\r')) continue;
    // The ideographic space (U+3000) and the no-break space (U+00A0).
    if (shown.compare(i, 3, "\xE3\x80\x80") == 0) {
      i += 2;
      continue;
    }
    if (shown.compare(i, 2, "\xC2\xA0") == 0) {
      i += 1;
      continue;
    }
    return false;
  }
  return true;
}

// The text a widget shows, if it is a label ("" for any other widget).
const std::string* LabelText(const engine::Component* c, std::string& plain) {
  if (const auto* label = dynamic_cast<const engine::Label*>(c)) return &label->text();
  if (const auto* rich = dynamic_cast<const engine::RichTextLabel*>(c)) {
    plain = rich->plainText();
    return &plain;
  }
  return nullptr;
}

// Whether an object or one below it (active, enabled) shows something a
// player reads on a button: a label with text, a named sprite or texture.
bool ShowsSomething(engine::GameObject* go) {
  bool found = false;
  go->WalkTree(false, [&](engine::GameObject* o) {
    for (const auto& c : o->components()) {
      const auto* widget = dynamic_cast<const engine::Widget*>(c.get());
      if (!widget || !widget->enabled()) continue;
      std::string plain;
      if (const std::string* text = LabelText(widget, plain)) {
        found = !ShowsNothing(*text);
      } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(widget)) {
        found = !sprite->spriteName().empty();
      } else if (const auto* texture = dynamic_cast<const engine::TextureWidget*>(widget)) {
        found = texture->mainTexture() && !texture->mainTexture()->name.empty();
      }
      if (found) return false;
    }
    return true;
  });
  return found;
}

// Whether a player sees the widget: its alpha, and that of every panel above
// it, above 0, and its centre inside its panel's clip.
bool Seen(engine::Widget* widget) {
  if (widget->finalAlpha() <= 0) return false;
  engine::Panel* panel = widget->panel();
  if (!panel) return false;
  for (const engine::Panel* p = panel; p; p = p->parentPanel())
    if (p->alpha() <= 0) return false;
  const std::array<engine::Vector3, 4> corners = widget->worldCorners();
  return panel->IsVisible((corners[0] + corners[2]) * 0.5f);
}

// The path of an object below `top`: "a/b/c".
std::string PathBelow(const engine::GameObject* go, const engine::Transform* top) {
  std::string path;
  for (const engine::Transform* t = go->transform(); t && t != top; t = t->parent())
    path = path.empty() ? t->gameObject()->GetName() : t->gameObject()->GetName() + "/" + path;
  return path;
}

// Whether a part of the object has yet to start: made in this frame (a row
// of a list its answer filled), it fills its box as it starts, before the
// frame is drawn.
bool Starting(const engine::GameObject* go) {
  for (const auto& c : go->components())
    if (const auto* b = dynamic_cast<const engine::Behaviour*>(c.get()); b && b->isActiveAndEnabled() && !b->started())
      return true;
  return false;
}
// The same for the object or one under it.
bool StartingBelow(const engine::GameObject* go) {
  bool found = false;
  go->WalkTree(false, [&](engine::GameObject* o) {
    found = Starting(o);
    return !found;
  });
  return found;
}
// The same for the object, the objects above it up to `top`, or (`below`)
// those under it.
bool Starting(const engine::GameObject* go, const engine::Transform* top, bool below) {
  for (const engine::Transform* t = go->transform(); t && t != top; t = t->parent())
    if (Starting(t->gameObject())) return true;
  return below && StartingBelow(go);
}

// The boxes a player sees empty in a window of the visible root (see
// RoadReport::BlankBox).
void BlankBoxesIn(engine::GameObject* window, std::vector<RoadReport::BlankBox>& out) {
  const engine::Transform* top = window->transform();
  window->WalkTree(false, [&](engine::GameObject* go) {
    for (const auto& c : go->components()) {
      auto* behaviour = dynamic_cast<engine::Behaviour*>(c.get());
      if (!behaviour || !behaviour->enabled()) continue;
      std::string plain;
      if (const std::string* text = LabelText(behaviour, plain)) {
        if (ShowsNothing(*text) && Seen(static_cast<engine::Widget*>(behaviour)) && !Starting(go, top, false))
          out.push_back({window->GetName(), PathBelow(go, top), false});
      } else if (const auto* button = dynamic_cast<const engine::Button*>(behaviour)) {
        if (button->isEnabled() && !ShowsSomething(go) && !Starting(go, top, true))
          out.push_back({window->GetName(), PathBelow(go, top), true});
      }
    }
    return true;
  });
}

// The window of the window manager that holds the object: its ancestor (or
// itself) with a window's part right below the visible or the hidden root
// (a window whose show is under way may still lie under the hidden one).
engine::GameObject* WindowHolding(const GUIMgr& mgr, engine::GameObject* go) {
  const engine::GameObject* visible = mgr.m_RootVisible.Get();
  const engine::GameObject* hidden = mgr.m_RootInVisible.Get();
  for (engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    const engine::Transform* parent = t->parent();
    if (!parent) return nullptr;
    const engine::GameObject* above = parent->gameObject();
    if (above == visible || above == hidden)
      return t->gameObject()->GetComponent<GUIWindowBase>() ? t->gameObject() : nullptr;
  }
  return nullptr;
}

}  // namespace

RoadReport::RoadReport(Print print) : m_print(std::move(print)) {
  if (GLog* log = GLog::Get()) {
    log->SetEnable(true);
    log->AddType(eGLog::Network);
  }
  m_sink = engine::Console::AddSink([this](engine::LogLevel, std::string_view text) { OnLogLine(std::string(text)); });
  KavraEngine::ReceivedObserver = [this](const KavraResponse& response) { OnReceived(response); };
}

RoadReport::~RoadReport() {
  KavraEngine::ReceivedObserver = nullptr;
  engine::Console::RemoveSink(m_sink);
  if (!m_blankWindows.empty()) m_print(BlankCheckLine());
}

void RoadReport::OnLogLine(const std::string& text) {
  // The network log names every request sent and every message received.
  for (const char* key : {"Protocol Send Op:", "Protocol Recv Op:"}) {
    size_t at = text.find(key);
    if (at == std::string::npos) continue;
    const bool send = key[9] == 'S';
    std::string op = text.substr(at + std::char_traits<char>::length(key));
    while (!op.empty() && (op.back() == '\n' || op.back() == ' ')) op.pop_back();
    (send ? m_requests : m_replies) += 1;
    // "WaitProtocol Send": the handler table names the request's answers.
    const bool owed = send && at >= 4 && text.compare(at - 4, 4, "Wait") == 0;
    if (const std::optional<OperationCode> code = ParseOperationCode(op)) {
      if (send) NoteSent(*code);
      if (owed) {
        m_owed.push_back({*code, engine::Time::unscaledTime()});
      } else if (!send) {
        const KavraEngine* engine = KavraEngine::Current();
        const auto met = std::find_if(m_owed.begin(), m_owed.end(), [&](const Owed& o) {
          return engine && engine->HandlerDispatcher && engine->HandlerDispatcher->IsWaitProtocol(o.request, *code);
        });
        if (met != m_owed.end()) m_owed.erase(met);
      }
    }
    // While the battle tutorial runs, the client's own simulated server
    // answers, and not every request: the counts are the game server's.
    if (GVirtualServer::IsServerOn())
      op += " (simulated)";
    else
      (send ? m_sent : m_received)[op] += 1;
    m_print(std::string(send ? "  request  -> " : "  reply    <- ") + op);
    return;
  }
}

namespace {

bool IsCard(OperationCode code) { return code == OperationCode::CARD_USE || code == OperationCode::CARD_USE_CONTROL; }

// How far a stop may stand from a walk's destination and still be that
// walk's own: the server's stop carries the destination as it read it, and
// both come to the client through the same text.
constexpr float kSamePlace = 0.01f;

// What ends the wait for a walk's stop besides the stop itself: a stop or a
// stick move of the client's own, or a field it asks for (the walk cannot end
// in a field it leaves; a server that has seen the session leave the field
// drops the walk).
bool EndsTheWalk(OperationCode sent) {
  return sent == OperationCode::MOVE_STOP || sent == OperationCode::MOVE_STICK || sent == OperationCode::LOAD_FIELD ||
         sent == OperationCode::PLAYER_SELECT || sent == OperationCode::GAME_EXIT;
}

}  // namespace

void RoadReport::NoteSent(OperationCode code) {
  // The battle tutorial's own server answers in the frame, and not every
  // card nor walk: nothing is on its way.
  if (GVirtualServer::IsServerOn()) {
    ForgetUnruled();
    return;
  }
  if (EndsTheWalk(code)) Forget(OperationCode::MOVE_TO_LOCATION);
  if (code == OperationCode::MOVE_TO_LOCATION) {
    ++m_walksInFlight;
    m_walkTo.reset();  // the newest walk's, known from its echo
  }
  if (code == OperationCode::MOVE_TO_LOCATION || IsCard(code)) {
    Forget(code);
    m_owedUnruled.push_back({code, engine::Time::unscaledTime()});
  }
}

void RoadReport::OnReceived(const KavraResponse& response) {
  if (GVirtualServer::IsServerOn()) {
    ForgetUnruled();
    return;
  }
  const OperationCode code = response.Opcode;
  // A card's answer (or its refusal) comes under its own op code.
  if (IsCard(code)) Forget(code);
  const uint64_t avatar = GAvatar::IsCreated() ? GAvatar::Get()->GetObjectGuid().Full : 0;
  // Every walk the client asks for is answered in its turn: its echo, which
  // carries its destination, or its refusal. Another unit's walk is neither.
  if (code == OperationCode::MOVE_TO_LOCATION) {
    std::optional<NDMoveTo> echo;
    if (response.ReturnCode == 0) {
      try {
        echo = response.Parsing<NDMoveTo>();
      } catch (const std::exception&) {
        // Not a walk the client can read: its handler says so.
      }
      if (!echo || !avatar || echo->ObjectId != avatar) return;
    }
    if (m_walksInFlight > 0) --m_walksInFlight;
    if (m_walksInFlight > 0) return;  // a newer walk's answer is still on its way
    // The newest walk: its refusal ends the wait, its echo says where the
    // stop that ends it will stand.
    if (echo)
      m_walkTo = static_cast<engine::Vector3>(echo->Destination);
    else
      Forget(OperationCode::MOVE_TO_LOCATION);
    return;
  }
  // A field's load leaves the field the walk was in.
  if (code == OperationCode::LOAD_FIELD) Forget(OperationCode::MOVE_TO_LOCATION);
  // The avatar's stop ends the walk when it is the newest walk's own: one
  // that comes before that walk's echo answers a stop of the client's or
  // ends an earlier walk, and so does one that stands elsewhere (a stop of
  // the world's clock for an earlier walk may be written just after the
  // newer walk's echo). Another unit's stop ends nothing.
  if (code == OperationCode::MOVE_STOP && avatar && m_walksInFlight == 0 && m_walkTo) {
    std::optional<NDMoveStop> stop;
    try {
      stop = response.Parsing<NDMoveStop>();
    } catch (const std::exception&) {
      // Not a stop the client can read: its handler says so; it ends no walk.
    }
    if (!stop || stop->ObjectId != avatar) return;
    const engine::Vector3 d = static_cast<engine::Vector3>(stop->Pos) - *m_walkTo;
    if (d.x * d.x + d.y * d.y + d.z * d.z <= kSamePlace * kSamePlace) Forget(OperationCode::MOVE_TO_LOCATION);
  }
}

void RoadReport::ForgetUnruled() {
  m_owedUnruled.clear();
  m_walksInFlight = 0;
  m_walkTo.reset();
}

bool RoadReport::WalkOwed() const {
  return std::any_of(m_owedUnruled.begin(), m_owedUnruled.end(),
                     [](const Owed& o) { return o.request == OperationCode::MOVE_TO_LOCATION; });
}

void RoadReport::Forget(OperationCode request) {
  std::erase_if(m_owedUnruled, [&](const Owed& o) { return o.request == request; });
}

void RoadReport::AfterFrame(int frame) {
  m_frame = frame;
  if (GPreProcessCtrl::IsSafe()) {
    const std::string state = ToString(GPreProcessCtrl::Get()->GetStateType());
    if (state != m_preProcess && state != "None") {
      m_preProcess = state;
      m_print("pre-game: " + state);
    }
  }
  if (GMainModeMgr::IsSafe()) {
    GMainModeMgr* modes = GMainModeMgr::Get();
    const std::string mode = ToString(modes->GetCurrentMode());
    // A new mode places the avatar anew (the tutorial's end removes it).
    if (mode != m_modeBegun) {
      m_modeBegun = mode;
      m_avatar.reset();
      m_avatarPrinted.reset();
    }
    if (mode != m_mode && modes->IsModeChangeFinish()) {
      m_mode = mode;
      m_print("mode: " + mode);
    }
  }
  // Every alert once, also one that follows another with the same text.
  const std::vector<engine::NativeDialogRecord> alerts = engine::NativeDialog::History();
  for (size_t i = m_alertsSeen; i < alerts.size(); ++i) m_print("alert: " + alerts[i].title + " / " + alerts[i].text);
  m_alertsSeen = alerts.size();
  engine::NativeDialogRecord top;
  m_alert = engine::NativeDialog::Top(top) ? top.title + " / " + top.text : std::string();
  // The avatar before the windows: a window that its arrival opens in the same
  // frame is reported after it, as it happened.
  PollAvatar();
  PollWindows();
  PollDownloads();
  PollTutorial();
  PollBattle();
  PollUnanswered();
  PollPlaced();
  PollTouched(false);
}

void RoadReport::PollUnanswered() {
  // A connection that is down answers nothing (the simulated server of the
  // battle tutorial answers without one).
  const KavraEngine* engine = KavraEngine::Current();
  if (engine && !engine->IsConnected() && !GVirtualServer::IsServerOn()) {
    m_owed.clear();
    ForgetUnruled();
  }
  const float now = engine::Time::unscaledTime();
  const auto overdue = [&](const Owed& o) { return now - o.sentAt >= GPacketWaitUiMgr::TimeOutSeconds; };
  // A walk given up is given up whole: an echo that has not come by then
  // will not come, and must not hold the next walk's stop back.
  if (std::any_of(m_owedUnruled.begin(), m_owedUnruled.end(),
                  [&](const Owed& o) { return o.request == OperationCode::MOVE_TO_LOCATION && overdue(o); })) {
    m_walksInFlight = 0;
    m_walkTo.reset();
  }
  for (std::vector<Owed>* owed : {&m_owed, &m_owedUnruled}) std::erase_if(*owed, overdue);
}

std::vector<OperationCode> RoadReport::Unanswered() const {
  std::vector<OperationCode> out;
  for (const Owed& o : m_owed) out.push_back(o.request);
  return out;
}

void RoadReport::PollBattle() {
  static const std::set<std::string> kCombatModes = {"BattleField", "ArenaField", "TrainField",
                                                     "RaidField",   "PVPField",   "WeekdayField"};
  if (!kCombatModes.count(m_modeBegun)) {
    m_battle.reset();
    return;
  }
  if (!m_battle) m_battle.emplace();
  Battle& b = *m_battle;
  GUICardMgr* cards = GUICardMgr::IsSafe() ? GUICardMgr::Get() : nullptr;
  if (GUICardHands* hands = cards ? cards->GetCardHands() : nullptr) {
    std::string hand;
    for (const auto& ref : hands->GetHands()) {
      const GUICard* card = ref.Get();
      if (!card) continue;
      hand += (hand.empty() ? "" : ", ") + std::to_string(card->CardID);
      if (card->CardMDB) hand += " " + card->CardMDB->CardName();
    }
    if (hand != b.hand) {
      b.hand = hand;
      m_print("hand: " + (hand.empty() ? std::string("empty") : hand) + " (MP " + std::to_string(cards->GetCurrentMP()) +
              ")");
    }
  }
  if (GAvatar::IsCreated() && GAvatar::Get()->GetUnitData()) {
    const int32_t hp = GAvatar::Get()->GetHp();
    if (hp != b.avatarHp) m_print("HP: " + std::to_string(hp));
    b.avatarHp = hp;
  }
  if (GObjectMgr::IsSafe()) {
    // The monsters, and the players of the other side (a duel's opponent).
    std::vector<GObject*> enemies = GObjectMgr::Get()->GetObjects(ObjectTypeId::Monster);
    const GAvatar* avatar = GAvatar::IsCreated() ? GAvatar::Get() : nullptr;
    for (GObject* o : GObjectMgr::Get()->GetObjects(ObjectTypeId::Player))
      if (avatar && o != avatar && avatar->IsEnemy(o)) enemies.push_back(o);
    for (GObject* o : enemies) {
      const auto* unit = dynamic_cast<const GUnit*>(o);
      if (!unit || !unit->GetUnitData()) continue;
      const int32_t hp = unit->GetHp();
      auto [it, added] = b.monsterHp.emplace(unit->GetObjectID(), hp);
      if (!added && hp < it->second)
        m_print("damage: " + std::to_string(it->second - hp) + " to " + unit->GetDevName() + " (HP " +
                std::to_string(hp) + ")");
      it->second = hp;
    }
  }
  // The aura bars of the battle HUD's unit frames: the icons each shows.
  std::map<std::string, std::string> bars;
  for (GUIHUD_BattleAura* bar : engine::GameObject::FindObjectsOfType<GUIHUD_BattleAura>()) {
    if (!bar->gameObject()->activeInHierarchy()) continue;
    std::string icons;
    for (const auto& [row, slots] : bar->m_UIDatas)
      for (const engine::Ref<engine::Sprite>& slot : slots)
        if (const engine::Sprite* s = slot.Get(); s && s->gameObject()->activeInHierarchy())
          icons += (icons.empty() ? "" : ", ") + s->spriteName();
    const engine::Transform* frame = bar->transform()->parent();
    bars[frame ? frame->gameObject()->GetName() : bar->gameObject()->GetName()] = icons;
  }
  for (const auto& [frame, icons] : bars)
    if (b.auraBars[frame] != icons && !icons.empty()) m_print("aura bar: " + frame + " shows " + icons);
  b.auraBars = bars;
  bool resultShown = false;
  for (GUIBattleResultMainFrame* frame : engine::GameObject::FindObjectsOfType<GUIBattleResultMainFrame>()) {
    if (frame->m_FieldType == Type_Field::None) continue;  // shown, the result not begun yet
    resultShown = true;
    if (b.resultShown) break;
    if (const auto* arena = std::any_cast<NDArenaResult>(&frame->m_Data)) {
      m_print(std::string("result: arena bout ") + (arena->IsWin ? "won" : "lost") + ", score " +
              std::to_string(arena->Score) + " (" + (arena->GainScore >= 0 ? "+" : "") +
              std::to_string(arena->GainScore) + "), " + std::to_string(arena->Win) + " won, " +
              std::to_string(arena->Lose) + " lost" +
              (arena->OldLeague != arena->NewLeague
                   ? ", league " + std::to_string(arena->OldLeague) + " to " + std::to_string(arena->NewLeague)
                   : std::string()));
      break;
    }
    if (const auto* train = std::any_cast<NDTrainResult>(&frame->m_Data)) {
      m_print(train->Success ? "result: training won, " + std::to_string(train->Gold) + " gold, " +
                                   std::to_string(train->Exp) + " exp, " + std::to_string(train->StarCount) +
                                   " stars in " + std::to_string(train->PlayTime) + " s"
                             : std::string("result: training lost"));
      break;
    }
    if (const auto* raid = std::any_cast<NDRaidResult>(&frame->m_Data)) {
      m_print(raid->Success ? "result: raid won, score " + std::to_string(raid->Score) + ", " +
                                  std::to_string(raid->SuccessCount) + " raids won"
                            : std::string("result: raid lost"));
      break;
    }
    if (const auto* weekday = std::any_cast<NDWeekDayResult>(&frame->m_Data)) {
      m_print(weekday->Success ? "result: weekday dungeon won, " + std::to_string(weekday->Gold) + " gold, " +
                                     std::to_string(weekday->StarCount) + " stars in " +
                                     std::to_string(weekday->PlayTime) + " s"
                               : std::string("result: weekday dungeon lost"));
      break;
    }
    if (const auto* duel = std::any_cast<NDPvpResult>(&frame->m_Data)) {
      m_print(std::string("result: duel ") + (duel->IsWin ? "won" : "lost") + " (" +
              (duel->GainScore >= 0 ? "+" : "") + std::to_string(duel->GainScore) + "), " +
              std::to_string(duel->Win) + " won, " + std::to_string(duel->Lose) + " lost");
      break;
    }
    const auto* result = std::any_cast<NDGameResult>(&frame->m_Data);
    if (!result)
      m_print("result: lost (no result record)");
    else if (result->Success)
      m_print("result: won, " + std::to_string(result->Gold) + " gold, " + std::to_string(result->Exp) + " exp, " +
              std::to_string(result->StarCount) + " stars in " + std::to_string(result->PlayTime) + " s");
    else
      m_print("result: lost");
    break;
  }
  b.resultShown = resultShown;
  // The stage's record, as long as the battle field is the current one (the
  // way back loads the open field before the mode changes).
  if (GUserDataMgr::IsSafe() && (!b.field || b.field == GUserDataMgr::Get()->GetCurrentField())) {
    const int32_t field = b.field = GUserDataMgr::Get()->GetCurrentField();
    const std::shared_ptr<GStageClearInfo> info = GUserDataMgr::Get()->GetStageClearInfo(field);
    const std::string record = "stage " + std::to_string(field) +
                               (info ? ", cleared " + std::to_string(info->ClearCount) + " times, score " +
                                           std::to_string(info->Score)
                                     : ", not cleared yet");
    if (record != b.clearRecord) m_print("clear record: " + record);
    b.clearRecord = record;
  }
}

void RoadReport::PollTutorial() {
  Tutorial::GTutorialFrameMgr* frames = Tutorial::GTutorialFrameMgr::Existing();
  Quest::QuestFSMInternal* fsm = frames ? frames->GetTutorialFSM() : nullptr;
  Quest::State* state = fsm ? fsm->currentState() : nullptr;
  const std::string name = state ? state->name : "";
  if (name == m_tutorialState) return;
  m_tutorialState = name;
  if (!name.empty()) m_print("tutorial: " + name);
}

void RoadReport::PollWindows() {
  std::map<std::string, std::string> now;
  GUIMgr* mgr = GUIMgr::GetIfSafe();
  const engine::GameObject* visibleRoot = mgr ? mgr->RootVisible() : nullptr;
  for (engine::InterfaceRoot* root : engine::GameObject::FindObjectsOfType<engine::InterfaceRoot>()) {
    // The windows a player can see lie on a virtual screen: the window
    // manager's visible root, or a scene's own (the launcher's start pages).
    // Those the manager loads and keeps under its hidden root are active there
    // for a while, no one's to see, and so are its effect layers.
    for (engine::Panel* panel : root->gameObject()->GetComponentsInChildren<engine::Panel>()) {
      engine::GameObject* go = panel->gameObject();
      // A window is a panel that no other panel holds.
      const engine::Transform* parent = go->transform()->parent();
      if (parent && parent->gameObject()->GetComponentInParent<engine::Panel>()) continue;
      // A window whose show is still under way has no depth among the others
      // yet, so a touch on it would land on whatever lies below: it shows once
      // the window manager has placed it.
      if (const GUIWindowBase* wnd = go->GetComponentInParent<GUIWindowBase>(); wnd && mgr && mgr->IsShowPending(wnd))
        continue;
      now[go->GetName()] = Texts(go);
    }
  }
  // The classes of the windows shown, by the names their classes are
  // registered under (the window's content, a template, may carry another
  // name, and a class inside another or a namespace is "Outer.Name"); a
  // window class not registered goes by its object's name, which the window
  // manager gives it after the class.
  if (visibleRoot) {
    const engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    for (engine::Transform* child : visibleRoot->transform()->children()) {
      const auto* wnd = child->gameObject()->GetComponent<GUIWindowBase>();
      if (!wnd || !wnd->gameObject()->activeInHierarchy() || mgr->IsShowPending(wnd)) continue;
      const engine::ComponentType* type = registry.FindFor(std::type_index(typeid(*wnd)));
      m_classesShown.insert(type ? type->name : child->gameObject()->GetName());
    }
  }
  for (const auto& [name, texts] : m_windows)
    if (!now.count(name)) m_print("window closed: " + name);
  for (const auto& [name, texts] : now) {
    auto it = m_windows.find(name);
    if (it == m_windows.end())
      m_print("window shown: " + name + (texts.empty() ? "" : " [" + texts + "]"));
    else if (it->second != texts)
      m_print("window " + name + " now [" + texts + "]");
  }
  m_windows = std::move(now);
}

void RoadReport::PollDownloads() {
  if (!AssetBundles::GAssetBundleMgr::IsSafe()) return;
  const AssetBundles::GAssetBundleMgr* bundles = AssetBundles::GAssetBundleMgr::Get();
  std::vector<std::string> fetching;
  for (const auto& [name, www] : bundles->m_DownloadingWWWs) fetching.push_back(name);
  for (const std::string& name : fetching)
    if (std::find(m_fetching.begin(), m_fetching.end(), name) == m_fetching.end()) {
      ++m_bundlesFetched;
      m_print("download: " + name);
    }
  m_fetching = std::move(fetching);
  if (bundles->m_PatchTotalSize <= 0) return;
  const int percent = static_cast<int>(std::lround(bundles->GetPatchProcess() * 100.0f));
  // The bar only grows; the counts start over with the next patch.
  if (bundles->m_PatchTotalSize != m_patchSize) {
    m_patchSize = bundles->m_PatchTotalSize;
    m_progressShown = -1;
  }
  if (percent <= m_progressShown) return;
  m_progressShown = percent;
  const int filled = percent / 5;
  m_print("download: [" + std::string(filled, '#') + std::string(20 - filled, '.') + "] " + std::to_string(percent) +
          "% of " + std::to_string(bundles->m_PatchTotalSize) + " bytes");
}

void RoadReport::PollAvatar() {
  // The own character, once the server's data made it (a mode's end that
  // removes it gives it back to its pool, inactive).
  if (!GAvatar::IsCreated() || !GAvatar::Get()->gameObject()->activeInHierarchy()) return;
  const engine::Vector3 p = GAvatar::Get()->transform()->position();
  if (!m_avatar) m_print("avatar: in the field at " + Place(p));
  m_avatar = p;
  // A line when it has moved a metre since the last one.
  if (m_avatarPrinted) {
    const engine::Vector3 d = p - *m_avatarPrinted;
    if (d.x * d.x + d.y * d.y + d.z * d.z < 1.0f) return;
    m_print("avatar: at " + Place(p));
  }
  m_avatarPrinted = p;
}

std::string RoadReport::WindowList() const {
  std::string out;
  for (const auto& [name, texts] : m_windows) out += (out.empty() ? "" : ", ") + name;
  return out.empty() ? "none" : out;
}

int RoadReport::Sent(const std::string& op) const {
  auto it = m_sent.find(op);
  return it == m_sent.end() ? 0 : it->second;
}

int RoadReport::Received(const std::string& op) const {
  auto it = m_received.find(op);
  return it == m_received.end() ? 0 : it->second;
}

std::string RoadReport::WindowClassesLine() const {
  std::string out = "windows shown:";
  for (const std::string& name : m_classesShown) out += " " + name;
  return out;
}

std::string RoadReport::Purse() const {
  // The player's data comes with the character's selection; before it (and in
  // the tutorial's simulated fight) the purse is empty.
  if (!GUserDataMgr::IsSafe() || !m_avatar || m_mode == "TutorialField") return "";
  const GUserDataMgr* user = GUserDataMgr::Get();
  std::string out = "gold " + std::to_string(user->Gold) + ", crystal " + std::to_string(user->Crystal) + ", dena " +
                    std::to_string(user->Dena) + ", medal " + std::to_string(user->Medal) + ", VP " +
                    std::to_string(user->VP) + ", mileage " + std::to_string(user->Mileage);
  const size_t items = GItemMgr::IsSafe() ? GItemMgr::Get()->GetInventoryList().size() : 0;
  return out + "; bag " + std::to_string(items);
}

void RoadReport::AfterStep() {
  PollBlankBoxes();
  const std::string purse = Purse();
  if (purse.empty() || purse == m_pursePrinted) return;
  m_pursePrinted = purse;
  m_print("purse: " + purse);
}

std::vector<RoadReport::BlankBox> RoadReport::BlankBoxes(std::vector<std::string>* settled) const {
  std::vector<BlankBox> out;
  GUIMgr* mgr = GUIMgr::GetIfSafe();
  // A window waiting for an answer may still be empty: it is looked at once
  // every request has met its answer.
  if (!mgr || !mgr->RootVisible() || !m_owed.empty()) return out;
  const float now = engine::Time::time();
  for (engine::Transform* child : mgr->RootVisible()->transform()->children()) {
    engine::GameObject* window = child->gameObject();
    const auto* wnd = window->GetComponent<GUIWindowBase>();
    if (!wnd || !window->activeInHierarchy() || mgr->IsShowPending(wnd) || now - wnd->ShowTime() < 1.0f) continue;
    if (settled) settled->push_back(window->GetName());
    BlankBoxesIn(window, out);
  }
  return out;
}

std::string RoadReport::Describe(const BlankBox& box) {
  return box.window + " " + box.path + (box.button ? " (button)" : " (label)");
}

void RoadReport::LookAt(const std::string& window, const std::vector<BlankBox>& boxes) {
  for (const BlankBox& box : boxes)
    if (m_blanksPrinted.insert(box).second) m_print("blank box: " + Describe(box));
  m_blankWindows.insert(window);
}

void RoadReport::Touched(engine::GameObject* window) {
  if (window && std::none_of(m_touched.begin(), m_touched.end(), [&](const Touch& t) { return t.window == window; }))
    m_touched.push_back({engine::Ref<engine::GameObject>(window), window->GetName(), std::nullopt});
}

bool RoadReport::BeforeTouch(engine::Vector2 at, engine::GameObject* target, bool held) {
  GUIMgr* mgr = GUIMgr::GetIfSafe();
  if (!mgr) return true;
  engine::InterfaceHit hit;
  std::vector<engine::GameObject*> windows;
  for (engine::GameObject* go : {engine::InterfaceCamera::Raycast(at, hit) ? hit.object : nullptr, target})
    if (engine::GameObject* window = WindowHolding(*mgr, go)) windows.push_back(window);
  return Touching(windows, held);
}

bool RoadReport::BeforeBackKey(bool held) {
  GUIMgr* mgr = GUIMgr::GetIfSafe();
  if (!mgr || !mgr->RootVisible()) return true;
  engine::GameObject* front = nullptr;
  int depth = 0;
  for (engine::Transform* child : mgr->RootVisible()->transform()->children()) {
    engine::GameObject* window = child->gameObject();
    const auto* wnd = window->GetComponent<GUIWindowBase>();
    if (!wnd || !window->activeInHierarchy() || mgr->IsShowPending(wnd) || !wnd->IsInit()) continue;
    if (!front || wnd->depth() > depth) {
      front = window;
      depth = wnd->depth();
    }
  }
  return Touching(front ? std::vector<engine::GameObject*>{front} : std::vector<engine::GameObject*>{}, held);
}

bool RoadReport::Touching(const std::vector<engine::GameObject*>& windows, bool held) {
  // A window that could be looked at now but has parts yet to start (made in
  // this frame: they fill their boxes as they start) holds the touch a frame,
  // once: a touch that closes it would leave nothing to look at.
  if (!held)
    for (engine::GameObject* window : windows)
      if (LookableNow(window) && StartingBelow(window)) return false;
  for (engine::GameObject* window : windows) Touched(window);
  PollTouched(true);
  return true;
}

bool RoadReport::LookableNow(engine::GameObject* window) const {
  GUIMgr* mgr = GUIMgr::GetIfSafe();
  const auto* wnd = window ? window->GetComponent<GUIWindowBase>() : nullptr;
  const engine::Transform* parent = window ? window->transform()->parent() : nullptr;
  return wnd && mgr && mgr->RootVisible() && window->activeInHierarchy() && !mgr->IsShowPending(wnd) && parent &&
         parent->gameObject() == mgr->RootVisible() && m_owed.empty();
}

void RoadReport::PollPlaced() {
  GUIMgr* mgr = GUIMgr::GetIfSafe();
  std::set<const engine::GameObject*> shown;
  if (mgr && mgr->RootVisible())
    for (engine::Transform* child : mgr->RootVisible()->transform()->children()) {
      engine::GameObject* window = child->gameObject();
      const auto* wnd = window->GetComponent<GUIWindowBase>();
      if (!wnd || !window->activeInHierarchy() || mgr->IsShowPending(wnd)) continue;
      shown.insert(window);
      // An entry of another object at the same address is one destroyed since.
      Placed& placed = m_placed[window];
      if (placed.window.Get() != window) placed = {engine::Ref<engine::GameObject>(window), m_frame};
    }
  std::erase_if(m_placed, [&](const auto& entry) { return !shown.count(entry.first); });
}

void RoadReport::PollTouched(bool touch) {
  if (m_touched.empty()) return;
  GUIMgr* mgr = GUIMgr::GetIfSafe();
  const engine::GameObject* visible = mgr ? mgr->RootVisible() : nullptr;
  std::erase_if(m_touched, [&](Touch& t) {
    engine::GameObject* window = t.window.Get();
    const auto* wnd = window ? window->GetComponent<GUIWindowBase>() : nullptr;
    const engine::Transform* parent = window ? window->transform()->parent() : nullptr;
    const bool shown = wnd && visible && window->activeInHierarchy() &&
                       (mgr->IsShowPending(wnd) || (parent && parent->gameObject() == visible));
    if (!shown) {
      // Closed before it could be looked at: as the touch found it, if at all.
      if (t.asTouched) LookAt(t.name, *t.asTouched);
      return true;
    }
    if (mgr->IsShowPending(wnd) || !m_owed.empty()) return false;  // not yet
    // Placed in the frame just gone (or not seen placed yet): its parts have
    // their first frame in the next. Parts made in this frame (rows an answer
    // brought) start in the next as well.
    const auto placed = m_placed.find(window);
    const bool starting = StartingBelow(window);
    if (placed == m_placed.end() || placed->second.frame >= m_frame || starting) {
      if (touch && !t.asTouched) BlankBoxesIn(window, t.asTouched.emplace());
      return false;
    }
    std::vector<BlankBox> boxes;
    BlankBoxesIn(window, boxes);
    LookAt(t.name, boxes);
    return true;
  });
}

void RoadReport::PollBlankBoxes() {
  std::vector<std::string> settled;
  for (const BlankBox& box : BlankBoxes(&settled))
    if (m_blanksPrinted.insert(box).second) m_print("blank box: " + Describe(box));
  m_blankWindows.insert(settled.begin(), settled.end());
}

std::string RoadReport::BlankCheckLine() const {
  std::string out = "blank boxes looked for in:";
  for (const std::string& name : m_blankWindows) out += " " + name;
  return out;
}
