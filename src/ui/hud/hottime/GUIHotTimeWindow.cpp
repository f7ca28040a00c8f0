/*
 * Drives two windows, one for today's hot-time phases and one for the buff pool. Showing the first
 * takes the weekday from the scheduler, looks up two rows and passes each from GUIHotTime through
 * GUIHotTime_Phase to GUIHotTime_Snippet. The buff pool selects its rows once and writes them into
 * the same kind of snippet at each show. On_ClickInfo leads from the first window to the second.
 * Snippets are hidden before they are filled, so lines from an earlier show do not linger.
 */
#include "core/GLog.h"
#include "core/GTimeScheduler.h"
#include "engine/GameObject.h"
#include "masterdata/enumtables/DBC_Type_HotTimeEffect.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_System_HotTime.h"
#include "masterdata/tables/DBC_System_HotTimeBuffPool.h"
#include "masterdata/types/Type_UIGameString.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/hottime/GUIHotTime.h"
#include "ui/hud/hottime/GUIHotTimeInfoWindow.h"
#include "ui/hud/hottime/GUIHotTimeWindow.h"
#include "ui/hud/hottime/GUIHotTime_BlessFrm.h"
#include "ui/hud/hottime/GUIHotTime_Phase.h"
#include "ui/hud/hottime/GUIHotTime_Snippet.h"
#include "ui/widgets/GUIKavraFont.h"

// --- the windows

namespace {
// The back key of the hot-time and blessing windows: the base answer, then the
// window closes itself.
bool CloseOnBack(GUIWindowBase& wnd, bool handled) {
  wnd.CloseWindow(false);
  return handled;
}
}  // namespace

void GUIHotTimeWindow::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

// The argument is evaluated before the call, so the base handles the key while the window is still
// open, and its answer is returned unchanged.
bool GUIHotTimeWindow::onBack() { return CloseOnBack(*this, GUIWindow::onBack()); }

void GUIHotTimeInfoWindow::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

bool GUIHotTimeInfoWindow::onBack() { return CloseOnBack(*this, GUIWindow::onBack()); }

// --- today's phases

void GUIHotTime_Snippet::SetData(const std::string& type, const std::string& script) {
  if (GUIKavraFont* label = m_Type.Get()) label->SetText(type);
  if (GUIKavraFont* label = m_ScriptContext.Get()) label->SetText(script);
}

void GUIHotTime_Phase::SetData(const DBC_System_HotTime* data, bool active) {
  // GUIHotTime::SetPhase already stops null rows, so this guards other callers; the phase keeps
  // its content.
  if (!data) {
    GLog::LogWarning("Must Have One More Data");
    return;
  }
  // SetSnippet returns early for type 0 or an unknown effect, so a line not hidden here would keep
  // showing the previous row.
  for (const auto& snippet : m_Snippets)
    if (snippet) snippet->gameObject()->SetActive(false);
  // Exactly one of the two labels stays visible, and only that one receives the hours.
  GUIKavraFont* shown = active ? m_Time.Get() : m_TimeDisable.Get();
  if (GUIKavraFont* time = m_Time.Get()) time->gameObject()->SetActive(active);
  if (GUIKavraFont* time = m_TimeDisable.Get()) time->gameObject()->SetActive(!active);
  if (shown) shown->SetText(Type_UIGameString::OpenFieldHUD_PopUp_HotTimeAfternoon, data->StartTime, data->EndTime);
  SetSnippet(0, data->HotTimeEffectType, data->Script());
  SetSnippet(1, data->HotTimeEffectType02, data->Script02());
  SetSnippet(2, data->HotTimeEffectType03, data->Script03());
}

void GUIHotTime_Phase::SetSnippet(int idx, int32_t fxType, const std::string& script) {
  // Type 0 leaves the line hidden. An index beyond the layout is dropped, so with two snippets the
  // third effect is not shown.
  if (fxType == 0 || idx < 0 || static_cast<size_t>(idx) >= m_Snippets.size()) return;
  const DBC_Type_HotTimeEffect* effect = DBC_Type_HotTimeEffect::GetById(fxType);
  if (!effect) {
    GLog::LogWarning("DBC_Type_HotTimeEffect Type Wrong");
    return;
  }
  GUIHotTime_Snippet* snippet = m_Snippets[static_cast<size_t>(idx)].Get();
  if (!snippet) return;
  snippet->gameObject()->SetActive(true);
  snippet->SetData(effect->DevName, script);
}

void GUIHotTime::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  GTimeScheduler* clock = GTimeScheduler::Get();
  // Without the scheduler there is no weekday to look up, and the window keeps its earlier
  // content.
  if (!clock) return;
  const engine::DayOfWeek day = clock->Now().DayOfWeek();
  const DBC_System_HotTime* first = DBC_System_HotTime::FindPhase(day, 0);
  const DBC_System_HotTime* second = DBC_System_HotTime::FindPhase(day, 1);
  // The title depends on the first phase alone; a day with only a second phase keeps the earlier
  // title.
  if (first)
    if (GUIKavraFont* title = m_Title.Get()) title->SetText(first->HotTimeDevName);
  SetPhase(first, 0);
  SetPhase(second, 1);
}

void GUIHotTime::SetPhase(const DBC_System_HotTime* data, int idx) {
  if (!data || idx < 0 || static_cast<size_t>(idx) >= m_Phases.size()) return;
  GTimeScheduler* clock = GTimeScheduler::Get();
  const int hour = clock ? clock->Now().Hour() : 0;
  // Only the whole hour is tested, so 18:05 and 18:59 give the same answer. The state is not
  // updated again while the window stays open.
  if (GUIHotTime_Phase* phase = m_Phases[static_cast<size_t>(idx)].Get()) phase->SetData(data, data->IsActiveHour(hour));
}

void GUIHotTime::On_ClickInfo() {
  if (GUIMgr::IsSafe()) GUIMgr::Get()->ShowUI<GUIHotTimeInfoWindow>();
}

void GUIHotTime::On_Back() { CloseWindow(false); }

// --- the buff pool

void GUIHotTime_BlessFrm::onInitialize() {
  GUIWndBase::onInitialize();
  // Holds plain pointers to the table's rows, not copies, so the rows must outlive this part.
  m_Data = DBC_System_HotTimeBuffPool::Select();
}

void GUIHotTime_BlessFrm::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  for (const auto& snippet : m_Snippets)
    if (snippet) snippet->gameObject()->SetActive(false);
  // Row i goes to snippet i. With 5 rows and 3 snippets, rows 3 and 4 are left out; with 2 rows,
  // snippet 2 stays hidden. A null row leaves a gap instead of moving later rows up.
  for (size_t i = 0; i < m_Data.size() && i < m_Snippets.size(); ++i) {
    GUIHotTime_Snippet* snippet = m_Snippets[i].Get();
    if (!snippet || !m_Data[i]) continue;
    snippet->gameObject()->SetActive(true);
    snippet->SetData(m_Data[i]->SpellName(), m_Data[i]->SpellScript());
  }
}

void GUIHotTime_BlessFrm::On_Click() { CloseWindow(false); }
