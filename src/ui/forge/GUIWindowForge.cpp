/*
 * Runs the tab switching of the forge window. A tab button, the window's show parameter or its
 * typed show ends in one method per page, which first swaps the page through ChangeContent and
 * then the button faces through ChangeButtonActive. ChangeContent records the shown page's part in
 * m_PrevContentWnd; the next switch closes that part and the back key steps it. The pages must be
 * loaded in onInitialize before a show can register them as sub windows.
 */
#include "ui/forge/GUIWindowForge.h"

#include <any>
#include <type_traits>

#include "masterdata/store/GLocalizeMgr.h"
#include "player/items/GItem.h"
#include "player/badges/GNewMarkMgr.h"
#include "startup/GPathUtil.h"
#include "ui/forge/GForgeTypes.h"
#include "ui/forge/GUICarving.h"
#include "ui/forge/GUIExtract.h"
#include "ui/forge/GUIPromotion.h"
#include "ui/forge/GUIReinforce.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"

namespace {

void HidePopup() {
  if (GItemPopupMgr::IsSafe()) GItemPopupMgr::Get()->HideItemPopup();
}

// Accepts null, so a button or marker left unbound in the template is skipped.
void SetActive(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

// The page to open from the show parameter: a GForgeType or its number.
int32_t PageOf(const std::any& value) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The type must
  // match exactly: an int64_t holding 2 yields -1, which opens no page.
  if (const auto* n = std::any_cast<int32_t>(&value)) return *n;
  if (const auto* t = std::any_cast<GForgeType>(&value)) return static_cast<int32_t>(*t);
  return -1;
}

}  // namespace

// ---------------------------------------------------------------------------
// GUIForgeCategory

void GUIForgeCategory::SetStatus(Type_ItemCategory type) {
  // Clearing all three first leaves at most one marker on; a category without a case leaves them
  // all off. The Etc marker is not touched here.
  ShowWeapon(false);
  ShowProtection(false);
  ShowAccessory(false);
  switch (type) {
    case Type_ItemCategory::Weapon: ShowWeapon(true); break;
    case Type_ItemCategory::Protection: ShowProtection(true); break;
    case Type_ItemCategory::Accessory: ShowAccessory(true); break;
    default: break;
  }
}

void GUIForgeCategory::ShowWeapon(bool show) { SetActive(Weapon_Off.Get(), show); }
void GUIForgeCategory::ShowProtection(bool show) { SetActive(Protection_Off.Get(), show); }
void GUIForgeCategory::ShowAccessory(bool show) { SetActive(Accessory_Off.Get(), show); }
void GUIForgeCategory::ShowEtc(bool show) { SetActive(Etc_Off.Get(), show); }

// ---------------------------------------------------------------------------
// GUIForgeContents

void GUIForgeContents::OnReinforce(const std::shared_ptr<GItem>& item, bool temp) {
  ChangeContent("Forge_Reinforce", item, temp);
  ChangeButtonActive(ReinforceButton.Get(), ReinforceButton_a.Get());
}

void GUIForgeContents::OnPromotion(const std::shared_ptr<GItem>& item, bool isAdd) {
  ChangeContent("Forge_Promotion", item, isAdd);
  ChangeButtonActive(PromotionButton.Get(), PromotionButton_a.Get());
}

void GUIForgeContents::OnCarving(const std::shared_ptr<GItem>& item, bool isAdd) {
  ChangeContent("Forge_Carving", item, isAdd);
  ChangeButtonActive(CarvingButton.Get(), CarvingButton_a.Get());
}

// Ignores its item and passes null on, so callers with and without an item get the same page.
void GUIForgeContents::Extract(const std::shared_ptr<GItem>&) {
  ChangeContent("Forge_Extract", nullptr, false);
  ChangeButtonActive(ExtractButton.Get(), ExtractButton_a.Get());
}

void GUIForgeContents::ChangeContent(std::string_view templateName, const std::shared_ptr<GItem>& item, bool isAdd) {
  if (GUIWndBase* prev = m_PrevContentWnd.Get()) prev->CloseWindow(false);
  HidePopup();
  auto* forge = dynamic_cast<GUIWindowForge*>(owner());
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (!forge || !ui) return;
  // The callback holds this Ref, the item and the flag by value, so it does not depend on this
  // call's locals if it runs after the return.
  engine::Ref<GUIForgeContents> self(this);
  // Opens a content page: it takes its item once it has its part and the
  // contents are still there, and shows empty otherwise.
  auto open = [&ui, self](auto page_type, auto begin) -> GUIWindowBase* {
    using Page = typename decltype(page_type)::type;
    // The type_identity argument only carries the page type, from which the lambda picks the
    // window to open.
    return ui->OpenUI<Page>([self, begin](Page& page) {
      if (!page.Part() || !self.Get()) {
        page.onShow({});
        return;
      }
      // From here on BackEvent and the next ChangeContent act on this page.
      self->m_PrevContentWnd.Reset(page.Part());
      begin(page);
    });
  };
  GUIWindowBase* shown = nullptr;
  if (templateName == "Forge_Reinforce") {
    shown = open(std::type_identity<GUIWindowReinforce>{}, [item](GUIWindowReinforce& page) { page.Begin(item); });
  } else if (templateName == "Forge_Promotion") {
    shown = open(std::type_identity<GUIWindowPromotion>{},
                 [item, isAdd](GUIWindowPromotion& page) { page.Begin(item, isAdd); });
  } else if (templateName == "Forge_Carving") {
    shown = open(std::type_identity<GUIWindowCarving>{},
                 [item, isAdd](GUIWindowCarving& page) { page.Begin(item, isAdd); });
  } else if (templateName == "Forge_Extract") {
    // Extraction takes no item, so it needs no callback and its part is recorded at once; a null
    // page clears the reference.
    auto* page = ui->ShowUI<GUIWindowExtract>();
    shown = page;
    m_PrevContentWnd.Reset(page ? page->Part() : nullptr);
  }
  if (!shown) return;
  // onShow normally has the page registered already; the search prevents a second entry.
  const auto& subs = forge->SubWindowList();
  for (const auto& sub : subs)
    if (sub.Get() == shown) return;
  forge->AddSubWindow(shown);
}

// Everything is switched off before the new pair goes on, so choosing the current tab again still
// leaves it lit. Going from reinforcement to carving shows ReinforceButton and CarvingButton_a,
// and hides ReinforceButton_a and CarvingButton.
void GUIForgeContents::ChangeButtonActive(engine::GameObject* button, engine::GameObject* buttonA) {
  ResetFlag();
  if (m_PrevButton.Get() && m_PrevButton_A.Get()) {
    m_PrevButton->SetActive(true);
    m_PrevButton_A->SetActive(false);
  }
  SetActive(button, false);
  SetActive(buttonA, true);
  m_PrevButton.Reset(button);
  m_PrevButton_A.Reset(buttonA);
}

void GUIForgeContents::ResetFlag() {
  ButtonOff(ReinforceButton.Get(), ReinforceButton_a.Get());
  ButtonOff(PromotionButton.Get(), PromotionButton_a.Get());
  ButtonOff(CarvingButton.Get(), CarvingButton_a.Get());
  ButtonOff(ExtractButton.Get(), ExtractButton_a.Get());
}

void GUIForgeContents::ButtonOff(engine::GameObject* off, engine::GameObject* on) {
  SetActive(off, true);
  SetActive(on, false);
}

bool GUIForgeContents::BackEvent() {
  GUIWndBase* page = m_PrevContentWnd.Get();
  if (!page) return true;
  // A page still active after Close has only stepped back inside itself, so the result is false
  // and the forge stays open.
  page->Close(false);
  return !page->isActiveAndEnabled();
}

void GUIForgeContents::onClose() {
  if (GNewMarkMgr::IsSafe()) GNewMarkMgr::Get()->ClearInfo(NewMarkType::Item);
  m_PrevContentWnd.Reset();
  GUIWndBase::onClose();
}

// ---------------------------------------------------------------------------
// GUIWindowForge

void GUIWindowForge::onCreate() {
  // The layer, flags, prefab path and name are set before the base onCreate runs, so it finds them
  // in place.
  m_eZLayer = eZLayer::eMiddle;
  m_bModal = true;
  m_bCoverLowerWindows = true;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Forge_ForgeMenu"));
  if (GLocalizeMgr* loc = GLocalizeMgr::Get())
    WindowName = loc->FindByUIString(Type_UIGameString::TopBar_ContentsName_Forge);
  GUIWindow::onCreate();
}

void GUIWindowForge::onInitialize() {
  GUIWindow::onInitialize();
  if (GUIMgr* ui = GUIMgr::Get()) {
    ui->LoadUI<GUIWindowReinforce>();
    ui->LoadUI<GUIWindowPromotion>();
    ui->LoadUI<GUIWindowCarving>();
    ui->LoadUI<GUIWindowExtract>();
  }
  contents.Reset(GetChildWnd<GUIForgeContents>());
}

void GUIWindowForge::onShow(const ObjectArray& param) {
  GUIWindow::onShow(param);
  GCUtil::TopBarCtrl(this);
  if (GUIMgr* ui = GUIMgr::Get()) {
    for (GUIWindowBase* page : std::initializer_list<GUIWindowBase*>{
             ui->GetUI<GUIWindowReinforce>(), ui->GetUI<GUIWindowPromotion>(), ui->GetUI<GUIWindowCarving>(),
             ui->GetUI<GUIWindowExtract>()}) {
      bool listed = false;
      // The sub window list can outlast one show, so a page already in it is not added again.
      for (const auto& sub : SubWindowList()) listed = listed || sub.Get() == page;
      if (page && !listed) AddSubWindow(page);
    }
  }
  GUIForgeContents* tabs = contents.Get();
  // An empty list stops here with the pages registered but none opened, which Begin relies on.
  if (!tabs || param.empty()) return;
  // A GForgeType arrives as its number, so its values must keep matching these cases: 2 opens
  // carving, for example.
  switch (PageOf(param[0])) {
    case 0: tabs->OnReinforce(nullptr, false); break;
    case 1: tabs->OnPromotion(nullptr, false); break;
    case 2: tabs->OnCarving(nullptr, false); break;
    case 3: tabs->Extract(nullptr); break;
    default: break;
  }
}

void GUIWindowForge::Begin(GForgeType page, const std::shared_ptr<GItem>& item) {
  // The empty list keeps onShow from opening a page without the item. The true flag passed below
  // reaches the promotion and carving pages; reinforcement drops it.
  onShow({});
  GUIForgeContents* tabs = contents.Get();
  if (!tabs) return;
  switch (page) {
    case GForgeType::Reinforce: tabs->OnReinforce(item, true); break;
    case GForgeType::Promotion: tabs->OnPromotion(item, true); break;
    case GForgeType::Carving: tabs->OnCarving(item, true); break;
    case GForgeType::Extract: tabs->Extract(item); break;
  }
}

void GUIWindowForge::onClose() {
  // Covers a popup still up when the window closes without a page switch.
  HidePopup();
  GUIWindow::onClose();
}

// Returns whether the forge closed. Without contents there is no page to step back, so it closes
// at once.
bool GUIWindowForge::onBack() {
  GUIForgeContents* tabs = contents.Get();
  const bool close = !tabs || tabs->BackEvent();
  if (close) CloseWindow(false);
  return close;
}
