/*
 * Builds the page of a mission sequence from the category's current mission and the table rows
 * that share its detail. Show and refresh both run through onShow, which calls the subclass's
 * Build; that picks the table type and category for the shared BuildOf. The detail returned
 * supplies the title, and -1 stops the show. AddNext is the lighter path, appending one mission to
 * the page without a rebuild.
 */
#include "ui/quest/GUIMission_SequentialWindow.h"

#include "core/GLog.h"
#include "masterdata/tables/DBC_Mission_MonthlySequential.h"
#include "masterdata/tables/DBC_Mission_Sequential.h"
#include "masterdata/types/Type_MissionCategory.h"
#include "stage/missions/GMissionMgr.h"
#include "startup/GPathUtil.h"
#include "ui/quest/GUIMission_Page.h"

void GUIMission_SequenceWindowBase::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplateName));
  GUIWindow::onCreate();
}

void GUIMission_SequenceWindowBase::onInitialize() {
  GUIWindow::onInitialize();
  m_Page.Reset(GetChildWnd<GUIMission_Page>());
}

void GUIMission_SequenceWindowBase::onShow(const ObjectArray&) {
  GUIMission_Page* page = m_Page.Get();
  const int32_t detail = page ? Build(*page) : -1;
  // Without a page or data the base onShow is not called, so the title is not set and the window
  // is not shown from here.
  if (detail < 0) return;
  page->ShowTitle(detail);
  GUIWindow::onShow({});
}

void GUIMission_SequenceWindowBase::UpdateData() {
  // BuildOf clears the page only after its checks have passed, so clearing here keeps old slots
  // from staying when the refresh finds no data.
  if (GUIMission_Page* page = m_Page.Get()) page->Clear();
  onShow({});
}

void GUIMission_SequenceWindowBase::onClose() {
  GUIWindow::onClose();
  // The page also clears itself in its own onClose; a second Clear finds empty lists and does
  // nothing.
  if (GUIMission_Page* page = m_Page.Get()) page->Clear();
}

bool GUIMission_SequenceWindowBase::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return false;
}

// Row may be any table type with GetById, Select, ID, MissionDetail and MissionOrder. The
// definition can stay in this source file because both uses are below.
template <class Row>
int32_t GUIMission_SequenceWindowBase::BuildOf(GUIMission_Page& page, int32_t category,
                                                GNewMarkUI_Mission::eType kind) {
  GMissionsData* data =
      GMissionMgr::IsSafe() ? GMissionMgr::Get()->GetTypeRef(static_cast<Type_MissionCategory>(category)) : nullptr;
  if (!data || data->GetDatas().empty()) {
    GLog::LogWarning("Must Have Some Data");
    return -1;
  }
  // The first entry counts as the current mission. This is a reference into the model, and its
  // address is what the new slot receives further down.
  GMission& current = data->GetDatas().front().NDData;
  const Row* cur = Row::GetById(current.Id);
  if (!cur) {
    GLog::LogWarning("Must Have Some Data");
    return -1;
  }
  const std::vector<const Row*> sequence =
      Row::Select([detail = cur->MissionDetail](const Row& row) { return row.MissionDetail == detail; });
  const Row* last = nullptr;
  std::vector<std::any> finished;
  // With the current mission at order 4, orders 1 to 3 are finished and order 7 is the preview;
  // orders 5 and 6 are not shown. The finished slots keep the order in which Select returned the
  // rows.
  for (const Row* row : sequence) {
    if (!last && row->MissionOrder == LAST_INDEX) last = row;
    if (row->MissionOrder < cur->MissionOrder) finished.emplace_back(row);
  }
  page.Clear();
  // When the current mission is itself the last one, the IDs match and no preview is made, so it
  // does not appear twice. A sequence without an order 7 row passes an empty any and also gets
  // none.
  page.UpdateOldSlot(category, finished, last ? std::any(last) : std::any(), last && last->ID != cur->ID);
  // This has to follow UpdateOldSlot, so that the current mission lands behind the finished ones
  // and the last of those is completed.
  page.OpenNewSlot(category, {&current});
  page.ChangeTabType(kind);
  return cur->MissionDetail;
}

template <class Row>
void GUIMission_SequenceWindowBase::AddNextOf(int32_t tableId, int32_t category, const char* table) {
  const Row* row = Row::GetById(tableId);
  if (!row) {
    GLog::LogWarning("{0} does not contain Id : {1}", table, tableId);
    return;
  }
  // The slot gets a table row and the int 0 here, where BuildOf passes a GMission pointer, so
  // slots must accept both forms.
  if (GUIMission_Page* page = m_Page.Get()) page->OpenNewSlot(category, {row, 0});
}

int32_t GUIMission_SequentialWindow::Build(GUIMission_Page& page) {
  return BuildOf<DBC_Mission_Sequential>(page, static_cast<int32_t>(Type_MissionCategory::SequentialMission),
                                         GNewMarkUI_Mission::eType::SequantlyMission);
}

void GUIMission_SequentialWindow::AddNext(int32_t tableId) {
  AddNextOf<DBC_Mission_Sequential>(tableId, static_cast<int32_t>(Type_MissionCategory::SequentialMission),
                                    "DBC_Mission_Sequential");
}

int32_t GUIMission_MonthlySequentialWindow::Build(GUIMission_Page& page) {
  return BuildOf<DBC_Mission_MonthlySequential>(
      page, static_cast<int32_t>(Type_MissionCategory::MonthlySequentialMission),
      GNewMarkUI_Mission::eType::MonthlySequantialMission);
}

void GUIMission_MonthlySequentialWindow::AddNext(int32_t tableId) {
  AddNextOf<DBC_Mission_MonthlySequential>(
      tableId, static_cast<int32_t>(Type_MissionCategory::MonthlySequentialMission),
      "DBC_Mission_MonthlySequential");
}
