/*
 * Plays the result show of a forge operation and hands control back on the confirm. The window's
 * Begin stores the confirm action and picks the Show method for the result, which fills that
 * result's screen while it is still hidden and opens the flash window. The flash's completion
 * calls the matching On...Result method, which reveals the screen and starts the front effect and
 * the timer. When the timer ends, onUpdate sets IsEnd, and from then on OnConfirm closes the
 * windows and runs the stored action.
 */
#include "ui/forge/GUIForgeResultManager.h"

#include <utility>

#include "engine/Transform.h"
#include "presentation/sound/GBgmMgr.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GPathUtil.h"
#include "ui/forge/GUICarvingResult.h"
#include "ui/forge/GUIContentSlot.h"
#include "ui/forge/GUIPromotion.h"
#include "ui/forge/GUIReinforce.h"
#include "ui/framework/GUIEffect.h"
#include "ui/cards/GUIEffectFront.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/effect/GUIWindowGUIEffect.h"
#include "ui/widgets/effect/GUIWindowGUIEffectTopMost.h"
#include "world/objects/GDummyDataInfo.h"

namespace {

// Called with true in onShow and false in onClose, so the music resumes whichever way the window
// closes.
void PauseMusic(bool pause) {
  if (GBgmMgr::IsSafe()) GBgmMgr::Get()->Pause(pause);
}

template <class C>
void ShowScreen(const engine::Ref<C>& screen, bool shown) {
  if (C* c = screen.Get()) c->gameObject()->SetActive(shown);
}

}  // namespace

// All three screens are hidden so that an earlier result does not show during the flash. The icon
// has to exist before a Show method runs, as those pass it on to the screen.
void GUIForgeResultManager::onShow(const ObjectArray& param) {
  GUIWndBase::onShow(param);
  IsEnd = false;
  SetItemIcon();
  ShowScreen(Reinforce, false);
  ShowScreen(Promotion, false);
  ShowScreen(Carving, false);
  PauseMusic(true);
}

// An icon already held is kept, so repeated shows do not take a second one. If the slot is not a
// GUIContentSlot it is given back and m_ItemIcon stays empty; the screens then get a null icon.
void GUIForgeResultManager::SetItemIcon() {
  if (m_ItemIcon.Get()) return;
  GUIItemSlot* slot = GItemIconMgr::AllocItemIcon(GItemSlotType::Big, gameObject(), gameObject());
  auto* content = dynamic_cast<GUIContentSlot*>(slot);
  if (!content) {
    if (slot) GItemIconMgr::FreeItemIcon(slot);
    GLog::LogError("The big item icon carries no GUIContentSlot");
    return;
  }
  content->SetState(Type_ItemSlotState::None);
  content->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
  m_ItemIcon.Reset(content);
}

// SetInfo runs before the flash, with the screen hidden; the after values follow in
// OnReinforceResult. The callback holds a Ref and tests it, because the manager may be gone when
// the flash completes.
void GUIForgeResultManager::ShowReinforceResult(const GDummyDataInfo& oldItem, const std::shared_ptr<GItem>& newItem) {
  if (GUIReinforceResult* screen = Reinforce.Get()) screen->SetInfo(oldItem, newItem, m_ItemIcon.Get());
  StartFx([self = engine::Ref<GUIForgeResultManager>(this)] {
    if (self.Get()) self->OnReinforceResult();
  });
}

void GUIForgeResultManager::ShowPromotionResult(const GDummyDataInfo& oldItem, const std::shared_ptr<GItem>& newItem) {
  if (GUIPromotionResult* screen = Promotion.Get()) screen->SetInfo(oldItem, newItem, m_ItemIcon.Get());
  StartFx([self = engine::Ref<GUIForgeResultManager>(this)] {
    if (self.Get()) self->OnPromotionResult();
  });
}

void GUIForgeResultManager::ShowCarvingAddResult(const std::shared_ptr<GItem>& item,
                                                 const std::shared_ptr<GItem>& stones) {
  if (GUICarvingResult* screen = Carving.Get()) screen->SetInfoAddStone(item, stones, m_ItemIcon.Get());
  StartFx([self = engine::Ref<GUIForgeResultManager>(this)] {
    if (self.Get()) self->OnCarvingAddStoneResult();
  });
}

void GUIForgeResultManager::ShowCarvingUpgradeResult(const std::shared_ptr<GItem>& upgradeItem,
                                                     int32_t selectSocketIndex, int32_t sentLevel) {
  if (GUICarvingResult* screen = Carving.Get())
    screen->SetInfoUpgradeStone(upgradeItem, selectSocketIndex, m_ItemIcon.Get(), sentLevel);
  StartFx([self = engine::Ref<GUIForgeResultManager>(this)] {
    if (self.Get()) self->OnCarvingUpgradeStoneresult();
  });
}

// The after values go in before the screen turns visible, so the player does not see it change
// from the old ones.
void GUIForgeResultManager::OnReinforceResult() {
  if (GUIReinforceResult* screen = Reinforce.Get()) screen->SetInfoAfter();
  ShowScreen(Reinforce, true);
  StartFrontFx();
}

void GUIForgeResultManager::OnPromotionResult() {
  if (GUIPromotionResult* screen = Promotion.Get()) screen->SetInfoAfter();
  ShowScreen(Promotion, true);
  StartFrontFx();
}

// Has no fill step of its own: SetInfoAddStone already gave the screen its data before the flash.
void GUIForgeResultManager::OnCarvingAddStoneResult() {
  ShowScreen(Carving, true);
  StartFrontFx();
}

void GUIForgeResultManager::OnCarvingUpgradeStoneresult() {
  if (GUICarvingResult* screen = Carving.Get()) screen->SetInfoUpgradeStoneAfter();
  ShowScreen(Carving, true);
  StartFrontFx();
}

// Without a GUIMgr no flash opens and `complete` is not run.
void GUIForgeResultManager::StartFx(std::function<void()> complete) {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (!ui) return;
  ui->OpenUI<GUIWindowGUIEffect>([complete = std::move(complete)](GUIWindowGUIEffect& wnd) { wnd.Begin(complete); });
}

void GUIForgeResultManager::StartFrontFx() {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (ui)
    ui->OpenUI<GUIWindowGUIEffectTopMost>([self = engine::Ref<GUIForgeResultManager>(this)](
                                              GUIWindowGUIEffectTopMost& wnd) {
      wnd.Begin(static_cast<int32_t>(GUIEffectFront::_FxType::CommonSpecular));
      // The sound's handle is kept so that OnConfirm can stop it if it is still playing.
      if (self.Get() && GSoundMgr::IsSafe())
        self->effSound = GSoundMgr::Get()->Play(GPathUtil::Get()->BuildSoundUI("SO_Ui_Common_Effect_01"), false, -1.0f);
    });
  // The four seconds count from the reveal, not from the start of the flash. The timer starts even
  // if the front effect could not open, so the confirm still becomes available.
  m_Timer.Start(4.0f);
}

void GUIForgeResultManager::onUpdate() {
  GUIWndBase::onUpdate();
  // The timer is stopped as it finishes, so this branch runs once per show.
  if (m_Timer.IsStart() && m_Timer.IsFinish()) {
    m_Timer.Stop();
    IsEnd = true;
  }
}

// Confirms before IsEnd are ignored, which keeps the show from being skipped.
void GUIForgeResultManager::OnConfirm() {
  if (!IsEnd) return;
  CloseWindow(false);
  if (effSound && GSoundMgr::IsSafe()) GSoundMgr::Get()->Stop(effSound);
  effSound = nullptr;
  if (GUIMgr* ui = GUIMgr::GetIfSafe()) {
    ui->CloseUI<GUIWindowGUIEffect>(false);
    ui->CloseUI<GUIWindowGUIEffectTopMost>(false);
  }
  if (confirmEvent) {
    // The action runs from a copy, so a callback that sets a new action does not destroy the
    // function it is running in.
    auto next = confirmEvent;
    next();
  }
  SetItemIconEmpty();
}

// May be called twice in a row, as OnConfirm and onClose both do: after the first call the
// reference is empty and nothing is freed again.
void GUIForgeResultManager::SetItemIconEmpty() {
  if (GUIContentSlot* icon = m_ItemIcon.Get()) GItemIconMgr::FreeItemIcon(icon);
  m_ItemIcon.Reset();
}

void GUIForgeResultManager::onClose() {
  PauseMusic(false);
  m_Timer.Stop();
  GUIWndBase::onClose();
  if (GUICarvingResult* screen = Carving.Get()) screen->Close();
  SetItemIconEmpty();
}

// ---------------------------------------------------------------------------

void GUIWindowForgeResultManager::onCreate() {
  // These settings and the prefab path are in place before the base onCreate runs, so that it
  // works with them.
  m_eZLayer = eZLayer::eTopMost;
  m_bModal = true;
  m_bUseBlackPanel = false;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Forge_ForgeResult"));
  GUIWindow::onCreate();
}

void GUIWindowForgeResultManager::onInitialize() {
  GUIWindow::onInitialize();
  wnd.Reset(GetComponentInChildren<GUIForgeResultManager>(true));
}

// The action is stored before the show starts. If the window has no part, the result is not shown
// and onConfirm is dropped without being run.
void GUIWindowForgeResultManager::Begin(const ForgeResult& result, std::function<void()> onConfirm) {
  onShow({});
  GUIForgeResultManager* part = wnd.Get();
  if (!part) return;
  part->SetAction(std::move(onConfirm));
  struct Show {
    GUIForgeResultManager& part;
    void operator()(const ForgeReinforceResult& r) const { part.ShowReinforceResult(r.oldItem, r.newItem); }
    void operator()(const ForgePromotionResult& r) const { part.ShowPromotionResult(r.oldItem, r.newItem); }
    void operator()(const ForgeCarvingAddResult& r) const { part.ShowCarvingAddResult(r.item, r.stone); }
    void operator()(const ForgeCarvingUpgradeResult& r) const {
      part.ShowCarvingUpgradeResult(r.item, r.socket, r.sentLevel);
    }
  };
  // std::visit picks the overload by the result's type, so a new alternative in ForgeResult does
  // not compile until Show has an operator for it.
  std::visit(Show{*part}, result);
}

bool GUIWindowForgeResultManager::onBack() {
  if (GUIForgeResultManager* part = wnd.Get()) part->OnConfirm();
  return true;
}
