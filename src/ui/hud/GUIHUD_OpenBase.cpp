/*
 * Runs the open-field HUD: its menu buttons, quest and mission boxes, hot-time mark, party frames
 * and the offer to move to a recommended field. onInitialize loads the hot-time rows of the day
 * and has them reloaded at midnight until onDestory. onShow places the menu, applies the level
 * locks and subscribes to the periodic mark update, which onClose drops. Lambdas handed to other
 * managers hold a Ref to the HUD and test it, since they can run after the HUD is gone.
 */
#include "ui/hud/GUIHUD_OpenBase.h"

#include <algorithm>
#include <cstdlib>

#include "account/DPLoginType.h"
#include "account/GDPCtrl.h"
#include "account/eDPClassType.h"
#include "combat/auto/GAutoPlayMgr.h"
#include "combat/auto/GAutoPlayType.h"
#include "core/GFormat.h"
#include "core/GLog.h"
#include "core/GTimeScheduler.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/Transform.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/enumtables/DBC_Type_MembershipGrade.h"
#include "masterdata/enumtables/DBC_Type_ScenarioField.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Quest.h"
#include "masterdata/tables/DBC_System_HotTime.h"
#include "masterdata/types/Type_Field.h"
#include "masterdata/types/Type_NPC.h"
#include "masterdata/types/Type_ShopTab.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/GTCPSender.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/records/QuestMessages.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/GUserDataMgr.h"
#include "net/protocol/RankType.h"
#include "player/social/GPartyMgr.h"
#include "player/social/GRankMgr.h"
#include "player/social/GShopMgr.h"
#include "stage/missions/GMissionMgr.h"
#include "startup/GMainModeMgr.h"
#include "startup/GStageName.h"
#include "startup/eModeType.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/stage/autoplay/GUIWindowAutoPlay.h"
#include "ui/framework/GUIWidgetGrayScale.h"
#include "ui/framework/PrefabName.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/bless/GUIBlessInfoWindow.h"
#include "ui/hud/GUIHUD_UnitSerialize.h"
#include "ui/hud/hottime/GUIHotTimeWindow.h"
#include "ui/hud/topbar/GUITopBarWindow.h"
#include "world/UIUnitType.h"
#include "ui/items/GUIWndCharacterFlag.h"
#include "ui/quest/GUIAttendance_SpecialWindow.h"
#include "ui/quest/GUIMissionMenuWindow.h"
#include "ui/quest/GUIMission_PopUpWindow.h"
#include "ui/quest/GUIQuest_Title.h"
#include "ui/forge/GUIWindowForge.h"
#include "ui/stage/GUIChallengeWindow.h"
#include "ui/stage/adventure/GUIWindowAdventure.h"
#include "ui/stage/info/GUIInfoBookWindow.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUIMovementUtil.h"
#include "world/avatar/GAvatar.h"

namespace {

constexpr float kSlideTime = 0.2f;
// The scenario region whose open field FindRecommendField falls back on.
constexpr int32_t kRecommendRegion = 1;

std::string UIText(Type_UIGameString id) {
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  return texts ? texts->FindByUIString(id) : std::string();
}

GUIMgr* Windows() { return GUIMgr::GetIfSafe(); }

void Notice(Type_UIGameString text) {
  if (GUtil_MessageBox* boxes = GUtil_MessageBox::Get())
    boxes->Show(MessageBoxType::Only_OK, Type_UIGameString::Title_Notice, text);
}

// The window once the screen's fade is black; the fade does not wait for it.
template <class T>
void FadeIn(ObjectArray params = {}) {
  GUIMgr::FadeIn<T>(std::move(params));
}

void ShowNpcShop(Type_NPC type) {
  if (GShopMgr* shop = GShopMgr::Get()) shop->ShowNpcShop(type);
}

bool LinkableLogin() {
  GDPCtrl* dp = GDPCtrl::Get();
  if (!dp) return false;
  const DPLoginType type = dp->GetLoginType();
  // Other login types, and a missing GDPCtrl, count as not linkable, which hides the link button
  // in CheckAccountSync.
  return type == DPLoginType::DPLoginTypeDefault || type == DPLoginType::DPLoginTypeGuest;
}

// The sprite itself records whether its lock is drawn, so no separate flag is kept. A missing
// sprite counts as not grey.
bool IsGray(const engine::Sprite* sprite) { return sprite && sprite->grayscale(); }

int32_t AsInt(const std::any& data) {
  // any_cast matches the exact type and converts nothing, so each type a sender may box is tried
  // in turn. A float 12.9 gives 12, the text "12ab" gives 12, and an empty value or another type
  // gives 0.
  if (const auto* i = std::any_cast<int32_t>(&data)) return *i;
  if (const auto* l = std::any_cast<int64_t>(&data)) return static_cast<int32_t>(*l);
  if (const auto* f = std::any_cast<float>(&data)) return static_cast<int32_t>(*f);
  if (const auto* s = std::any_cast<std::string>(&data)) return static_cast<int32_t>(std::strtol(s->c_str(), nullptr, 10));
  return 0;
}

}  // namespace

// The level is 0 without an avatar; FindRecommendField then skips its loop and goes straight to
// the region fallback.
int GUIHUD_OpenBase::PlayerLevel() { return GAvatar::IsCreated() ? GAvatar::Get()->GetPlayerLevel() : 0; }

// --- life cycle

void GUIHUD_OpenBase::onCreate() {
  GUIHUD_Base::onCreate();
  if (engine::GameObject* button = m_DialogNpcShowBtn.Get()) button->SetActive(false);
  // The template position is the resting place and the slid place is that plus the offset: a rest
  // x of 100 and an offset x of 50 give a target x of 150. Both are fixed here, so repeated slides
  // cannot drift.
  if (engine::GameObject* panel = m_RightPanel.Get()) m_RightMenuSlideOrig = panel->transform()->localPosition();
  m_RightMenuSlideTarget = m_RightMenuSlideOrig + m_RightMenuSlideOffset;
}

void GUIHUD_OpenBase::onInitialize() {
  m_IsResLoad = true;
  GUIHUD_Base::onInitialize();
  InitHotTimeDBC();
  // The rows are picked by weekday, so they go stale at midnight and must be loaded again.
  if (GTimeScheduler* clock = GTimeScheduler::Get())
    clock->SubscribeMidNight(engine::Action::Bind(this, &GUIHUD_OpenBase::InitHotTimeDBC));
}

void GUIHUD_OpenBase::onShow(const ObjectArray& Param) {
  GUIHUD_Base::onShow(Param);
  // The slide flag is not reset on a show, so the panel and arrow are first put where the flag
  // says they are.
  PlaceRightMenu();
  CheckCondition();
  if (GUIWndBase* box = m_QuestPopUp.Get()) box->Show();
  if (GUIQuest_Title* title = m_QuestTitle.Get()) title->HideTitle();
  ShowFieldTitle();
  UpdatePartyUI();
  GUIMgr* windows = Windows();
  // Looked up anew on each show; it may be null, and TopBarCtrl then does nothing.
  m_TopBar.Reset(windows ? windows->GetUI<GUITopBarWindow>() : nullptr);
}

void GUIHUD_OpenBase::OnEnable() {
  GUIHUD_Base::OnEnable();
  // Until onInitialize has set the flag, enabling does no more than the base work.
  if (!m_IsResLoad) return;
  UpdateHotMark();
  MissionPopUpShow();
}

void GUIHUD_OpenBase::OnDisable() {
  GUIHUD_Base::OnDisable();
  if (!m_IsResLoad) return;
  MissionPopUpHide();
  // The handle is cleared with the stop, so a second disable does not stop the same routine again.
  if (m_Coroutine) {
    StopCoroutine(m_Coroutine);
    m_Coroutine = {};
  }
  if (GUIQuest_Title* title = m_QuestTitle.Get()) title->ForciblyEnd();
  // m_Current holds the title that ShowFieldTitle opened; None means there is none to close.
  if (GUIMgr::IsSafe() && m_Current != eStageTitle::None) GStartupWindows::Get().CloseStageTitle(m_Current);
  m_Current = eStageTitle::None;
}

void GUIHUD_OpenBase::onClose() {
  GUIHUD_Base::onClose();
  ReleaseCondition();
}

void GUIHUD_OpenBase::onDestory() {
  // The subscription is bound to this object's plain pointer, so it must end before the HUD does.
  // The binding has to name the same object and method as in onInitialize.
  if (GTimeScheduler::IsSafe())
    GTimeScheduler::Get()->StopSubscribeMidNight(engine::Action::Bind(this, &GUIHUD_OpenBase::InitHotTimeDBC));
  GUIHUD_Base::onDestory();
}

// --- HUD slots

void GUIHUD_OpenBase::Command(GUIHUD_Command type, const std::any& data) {
  switch (type) {
    case GUIHUD_Command::QuestPopUpShow:
      if (GUIWndBase* box = m_QuestPopUp.Get()) box->Show();
      return;
    case GUIHUD_Command::QuestPopUpUpdate:
      if (GUIWndBase* box = m_QuestPopUp.Get()) box->UpdateData();
      return;
    case GUIHUD_Command::QuestBeginTitleShow: ShowQuestTitle(true, data); return;
    // Both commands read a quest id from the data and show that quest's title with isStart false.
    case GUIHUD_Command::QuestEndTitleShow:
    case GUIHUD_Command::FiledNameUpdate: ShowQuestTitle(false, data); return;
    case GUIHUD_Command::UnitUpdate: UpdatePartyUI(); return;
    case GUIHUD_Command::ShowHotTime: ActiveHotTime(true); return;
    case GUIHUD_Command::HideHotTime: ActiveHotTime(false); return;
    case GUIHUD_Command::MissionPopUpUpdate: UpdateMissionPopUp(data); return;
    default: return;
  }
}

void GUIHUD_OpenBase::SetUIType(UIUnitType type) {
  GUIHUD_UnitSerialize* units = UnitData.Get();
  if (!units) return;
  switch (type) {
    case UIUnitType::Avatar: units->SetUIType(GUIHUD_Unit::eType::Open_Avatar); return;
    case UIUnitType::Party: units->SetUIType(GUIHUD_Unit::eType::Open_Party); return;
    // Any other unit type sets None, so the kind chosen for an earlier registration does not carry
    // over.
    default: units->SetUIType(GUIHUD_Unit::eType::None); return;
  }
}

void GUIHUD_OpenBase::RegisterUI(const std::shared_ptr<GUnitData>& unit, UIUnitType type, bool isChange,
                                 std::function<void()> registCallBack) {
  // The frame kind is set on the registry ahead of the registration, because the call that follows
  // passes on the unit type alone.
  SetUIType(type);
  GUIHUD_Base::RegisterUI(unit, type, isChange, std::move(registCallBack));
}

void GUIHUD_OpenBase::RegisterUI(const NDGroupMemberInfo* unit, UIUnitType type, bool isChange) {
  SetUIType(type);
  GUIHUD_Base::RegisterUI(unit, type, isChange);
}

// --- menu buttons

void GUIHUD_OpenBase::PlaceRightMenu() {
  // Moves the panel at once, without a tween. The arrow is turned to 0 degrees when slid and 180
  // at rest, and OnMenuMainBtn must use the same angles.
  if (engine::GameObject* panel = m_RightPanel.Get())
    panel->transform()->SetLocalPosition(m_IsRightMenuSlided ? m_RightMenuSlideTarget : m_RightMenuSlideOrig);
  if (engine::GameObject* arrow = m_RightArrow.Get())
    arrow->transform()->SetLocalEulerAngles(m_IsRightMenuSlided ? engine::Vector3{0, 0, 0} : engine::Vector3{0, 180, 0});
}

void GUIHUD_OpenBase::OnMenuMainBtn() {
  GUIMovementUtil* mover = GUIMovementUtil::Get();
  // The flag flips at once while the tween still runs for 0.2 seconds, so a second press during
  // the slide already starts the way back.
  if (m_IsRightMenuSlided) {
    if (mover) mover->LocalMoveTween(m_RightPanel.Get(), m_RightMenuSlideOrig, kSlideTime, engine::Ease::Linear, {});
    m_IsRightMenuSlided = false;
    if (engine::GameObject* arrow = m_RightArrow.Get()) arrow->transform()->SetLocalEulerAngles({0, 180, 0});
  } else {
    if (mover) mover->LocalMoveTween(m_RightPanel.Get(), m_RightMenuSlideTarget, kSlideTime, engine::Ease::Linear, {});
    m_IsRightMenuSlided = true;
    if (engine::GameObject* arrow = m_RightArrow.Get()) arrow->transform()->SetLocalEulerAngles({0, 0, 0});
  }
  // The link button shows while the menu is at rest and hides while it is slid. For a login that
  // cannot be linked its state is left alone, as CheckAccountSync has already hidden it.
  if (engine::GameObject* link = m_AccountSync.Get(); link && LinkableLogin()) link->SetActive(!m_IsRightMenuSlided);
}

void GUIHUD_OpenBase::OnRight_Mission() { FadeIn<GUIMissionMenuWindow>(); }
void GUIHUD_OpenBase::OnRight_NominationGoods() { GCUtil::InvalidContentMessage(); }

void GUIHUD_OpenBase::OnRightBot_CharacterInfo() {
  if (GUIMgr* windows = Windows()) windows->FadeUI<GUIWndCharacterFlag>({PrefabName::Char_Equipment});
}

void GUIHUD_OpenBase::OnRightBot_CardInfo() {
  if (GUIMgr* windows = Windows()) windows->FadeUI<GUICardDeck_MainWindow>({});
}

// The forge's first page (its tab Reinforce, 0).
void GUIHUD_OpenBase::OnRightBot_Forge() { FadeIn<GUIWindowForge>({int32_t{0}}); }
void GUIHUD_OpenBase::OnRightBot_Shop() { GCUtil::MoveShop(Type_ShopTab::Equip); }

void GUIHUD_OpenBase::OnRightBot_Challange() {
  // Below the level the press is ignored without a message; the grey sprite from
  // CheckLvRequireContents is the visible sign of the lock.
  if (PlayerLevel() < kChallengeLevel) return;
  FadeIn<GUIChallengeWindow>();
}

void GUIHUD_OpenBase::OnRightBot_Adventure() {
  if (PlayerLevel() < kAdventureLevel) return;
  GUserDataMgr* user = GUserDataMgr::Get();
  const DBC_Field* field = user ? user->GetFieldTable() : nullptr;
  // A missing user manager or field row ends in the same notice as a field of another
  // OpenFieldType.
  if (field && field->OpenFieldType == 1) {
    FadeIn<GUIWindowAdventure>();
    return;
  }
  Notice(Type_UIGameString::Map_Local_EntryLimit_PopUp);
}

void GUIHUD_OpenBase::OnLeftTop_HotTime() {
  if (GUIMgr* windows = Windows()) windows->ShowUI<GUIHotTimeWindow>();
}
void GUIHUD_OpenBase::OnLeftMenu_HotTime() { OnLeftTop_HotTime(); }
void GUIHUD_OpenBase::OnLeftTop_Mvp() { GCUtil::InvalidContentMessage(); }

void GUIHUD_OpenBase::OnLeftMenu_Attendance() {
  GUserDataMgr* user = GUserDataMgr::Get();
  // A missing user manager or attendance record counts as 0, which lies outside 1 to 6 and so
  // leads to the notice.
  const int32_t count = user && user->AttendanceInfo ? user->AttendanceInfo->EventCount : 0;
  if (count >= 1 && count <= 6) {
    if (GUIMgr* windows = Windows()) windows->ShowUI<GUIAttendance_SpecialWindow>();
    return;
  }
  Notice(Type_UIGameString::Attendance_AccessDenied_Popup);
}

void GUIHUD_OpenBase::OnLeftMenu_PackageGrow() { GCUtil::InvalidContentMessage(); }
void GUIHUD_OpenBase::OnLeftMenu_Package28D() { GCUtil::InvalidContentMessage(); }

void GUIHUD_OpenBase::OnLeftMenu_Bless() {
  if (GUIMgr* windows = Windows()) windows->ShowUI<GUIBlessInfoWindow>();
}

void GUIHUD_OpenBase::OnLeftMenu_InfoBook() { FadeIn<GUIInfoBookWindow>(); }

void GUIHUD_OpenBase::OnLeftMenu_Ranking() {
  if (GRankMgr* ranks = GRankMgr::Get()) ranks->OpenRankingWindows(RankType::BP);
}

void GUIHUD_OpenBase::OnLeftMenu_Community() {
  if (GPartyMgr::IsSafe()) GPartyMgr::Get()->ShowSocialWindow();
}

void GUIHUD_OpenBase::OnLeftMenu_Guild() { GCUtil::InvalidContentMessage(); }

void GUIHUD_OpenBase::OnAccountSync() {
  GDPCtrl* dp = GDPCtrl::Get();
  if (!dp || dp->GetLoginType() != DPLoginType::DPLoginTypeGuest) return;
  dp->OnExec(eDPClassType::LinkAccount);
}

void GUIHUD_OpenBase::OnNpcShopAda() { ShowNpcShop(Type_NPC::NPC_Adamantium); }
void GUIHUD_OpenBase::OnNpcShopLE() { ShowNpcShop(Type_NPC::NPC_RelictBox); }
void GUIHUD_OpenBase::OnNpcShopSe() { ShowNpcShop(Type_NPC::NPC_SecretShop); }

// --- auto battle

const DBC_Field* GUIHUD_OpenBase::FindRecommendField(int32_t level) {
  // Walks down from the player's level to the nearest level that has a field. At level 12, with
  // fields for levels 10 and 5, it tries 12 and 11 and returns the one for 10.
  for (int32_t lv = level; lv >= 1; --lv)
    if (const DBC_Field* field = DBC_Field::RecommendedOpenField(lv)) return field;
  const DBC_Type_ScenarioField* region = DBC_Type_ScenarioField::GetById(kRecommendRegion);
  if (!region) return nullptr;
  // Reached when no level down to 1 has a field; the result is null if the region's field is not
  // in the table.
  return DBC_Field::First([&](const DBC_Field& r) { return r.ID == region->OpenFieldID; });
}

void GUIHUD_OpenBase::OnAutoBattle() {
  GUtil_MessageBox* boxes = GUtil_MessageBox::Get();
  // A player in a party gets a notice and nothing else, before monsters or fields are looked at.
  if (GAvatar::IsCreated() && GAvatar::Get()->HasParty()) {
    if (boxes) boxes->Show(MessageBoxType::Only_OK, "확인", UIText(Type_UIGameString::OpenFieldHUD_PopUp_AutoPlayParty));
    return;
  }
  if (GAutoPlayMgr::IsSafe() && GAutoPlayMgr::Get()->IsExistMonsterNpc()) {
    // The auto-play control in its popup form for a battle field, once the window is up.
    if (GUIMgr::IsSafe())
      GUIMgr::Get()->OpenUI<GUIWindowAutoPlay>(
          [](GUIWindowAutoPlay& window) { window.Begin(GAutoPlayMode::BattleField); });
    return;
  }
  // Kept in a member because OnGoRecommendField reads it later, when the player confirms.
  recommendField = FindRecommendField(PlayerLevel());
  // The fallback does not check the field's type, so the type is tested here along with null
  // before a move is offered.
  if (!recommendField || recommendField->FieldType != static_cast<int32_t>(Type_Field::WorldField)) {
    GLog::LogWarning("AutoPlay_RecommendField Error");
    return;
  }
  if (!boxes) return;
  // The player answers after this method has returned, so the callback must be able to tell
  // whether the HUD still exists.
  engine::Ref<GUIHUD_OpenBase> self(this);
  boxes->Show(MessageBoxType::OK_Cancel, "확인",
              GFormat::Format(UIText(Type_UIGameString::OpenFieldHUD_PopUp_AutoPlay_AreaSearch),
                              recommendField->StageTitle()),
              [self] {
                if (self) self->OnGoRecommendField();
              });
}

void GUIHUD_OpenBase::OnGoRecommendField() {
  if (recommendField) GTCPSender::MoveOpenField(recommendField->ID);
}

// --- quest and mission boxes

void GUIHUD_OpenBase::ShowQuestTitle(bool isStart, const std::any& data) {
  // Data that AsInt cannot read becomes id 0 and goes through the same lookup, with the warning if
  // there is no such row.
  const int32_t id = AsInt(data);
  const DBC_Quest* quest = DBC_Quest::GetById(id);
  if (!quest) {
    GLog::LogWarning("DBC Quest is Empty. ID : {0}", id);
    return;
  }
  if (GUIQuest_Title* title = m_QuestTitle.Get()) title->UpdateData(quest->QuestName(), isStart);
}

void GUIHUD_OpenBase::UpdateMissionPopUp(const std::any& data) {
  // The data only has to be present; its value is not read. The level test is the one in
  // CheckLvRequireContents, so a command cannot open the box early.
  if (!data.has_value() || PlayerLevel() < MISSION_POPLV) return;
  if (GUIWndBase* box = m_MissionPopUp.Get()) box->Show();
}

namespace {
// Closing a window that does not show changes nothing: only a shown one is closed.
void CloseMissionPopUp() {
  GUIMgr::CloseIfVisible<GUIMission_PopUpWindow>();
}
}  // namespace

void GUIHUD_OpenBase::MissionPopUpShow() {
  // Drives the separate GUIMission_PopUpWindow, not the m_MissionPopUp box of this HUD, which
  // ShowMissionBox shows.
  if (!GMissionMgr::IsSafe()) return;
  const int32_t n = GMissionMgr::Get()->GetCanClearCount();
  // With nothing to clear, a window left from an earlier count is closed rather than shown with 0.
  if (n < 1) {
    CloseMissionPopUp();
    return;
  }
  // The count is captured by value, since the callback may run after this method has returned.
  if (GUIMgr* ui = GUIMgr::GetIfSafe())
    ui->OpenUI<GUIMission_PopUpWindow>([n](GUIMission_PopUpWindow& w) { w.Begin(n); });
}

void GUIHUD_OpenBase::MissionPopUpHide() {
  if (GMissionMgr::IsSafe()) CloseMissionPopUp();
}

// --- hot time

void GUIHUD_OpenBase::InitHotTimeDBC() {
  GTimeScheduler* clock = GTimeScheduler::Get();
  if (!clock) return;
  // The whole list is replaced, so UpdateHotMark has to compare hours alone.
  m_TodayHotDBC = DBC_System_HotTime::SelectDay(clock->Now().DayOfWeek());
  // A failed check is only logged; the rows selected above stay in use.
  if (!DBC_System_HotTime::CheckCache()) GLog::LogWarning("Hot Table is wrong");
}

void GUIHUD_OpenBase::UpdateHotMark() {
  GTimeScheduler* clock = GTimeScheduler::Get();
  if (!clock || m_TodayHotDBC.empty()) return;
  const int hour = clock->Now().Hour();
  // The first row active at this hour turns the mark on and ends the search. If none is active,
  // the mark is off after the last row.
  for (const DBC_System_HotTime* row : m_TodayHotDBC) {
    if (row && row->IsActiveHour(hour)) {
      ActiveHotTime(true);
      return;
    }
    ActiveHotTime(false);
  }
}

// clang 14 takes the routine's call of itself for endless recursion
// (-Winfinite-recursion); the call only makes the next routine, which runs a
// minute later under the scheduler, and the wait comes first: a false positive.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winfinite-recursion"
#endif
engine::Routine GUIHUD_OpenBase::UpdateHotMark(float time) {
  co_await engine::WaitForSeconds{time};
  UpdateHotMark();
  // Each following round waits 60 seconds, whatever the first wait was. The new handle replaces
  // the old one, so OnDisable stops the round that is still pending.
  m_Coroutine = StartCoroutine(UpdateHotMark(60.0f));
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

void GUIHUD_OpenBase::ActiveHotTime(bool isShow) {
  engine::GameObject* button = m_HotTimeBtn.Get();
  // This is called on each periodic update, so the button is touched only when its state really
  // changes.
  if (!button || button->activeSelf() == isShow) return;
  button->SetActive(isShow);
}

// --- conditions

void GUIHUD_OpenBase::CheckCondition() {
  if (GTimeScheduler* clock = GTimeScheduler::Get()) {
    engine::Ref<GUIHUD_OpenBase> self(this);
    // The returned handle is what ReleaseCondition uses to end this subscription on close.
    m_UpdateHot = clock->SubscribeByType(
        [self] {
          if (self) self->UpdateHotMark();
        },
        GTimeScheduler::eType::_15Sec, true);
  }
  CheckLvRequireContents();
  CheckVIP();
  CheckAccountSync();
}

void GUIHUD_OpenBase::ShowMissionBox() {
  if (GUIWndBase* box = m_MissionPopUp.Get()) box->Show();
}

void GUIHUD_OpenBase::CheckLvRequireContents() {
  // Applies the locks for the current level and subscribes to the level that opens the locked
  // content, so the HUD unlocks while it stays open.
  const int level = PlayerLevel();
  GAvatar* avatar = GAvatar::IsCreated() ? GAvatar::Get() : nullptr;
  engine::Ref<GUIHUD_OpenBase> self(this);
  if (level >= MISSION_POPLV) {
    ShowMissionBox();
  } else {
    if (GUIWndBase* box = m_MissionPopUp.Get()) box->gameObject()->SetActive(false);
    if (avatar) {
      // The key is needed to cancel the subscription; m_MissionSubscribed tells ReleaseCondition
      // that the key belongs to a live request.
      m_MissionLvKey = avatar->StartSubscribeLv(MISSION_POPLV, [self] {
        if (self) self->ShowMissionBox();
      });
      m_MissionSubscribed = true;
    }
  }
  if (engine::Sprite* sprite = m_ChallangeGrayTarget.Get()) {
    // The grey test guards the subscription as well as the drawing: a later show that finds the
    // sprite still grey neither greys it twice nor subscribes again.
    if (level < kChallengeLevel && !IsGray(sprite)) {
      GUIWidgetGrayScale::Apply(gameObject(), sprite->gameObject(), true, true, kGrayOrder);
      if (avatar)
        avatar->StartSubscribeLv(kChallengeLevel, [self] {
          if (self) self->ChangeGrayChallange();
        });
    } else if (level >= kChallengeLevel && IsGray(sprite)) {
      // Reached when the level is high enough but the sprite is still grey from an earlier show.
      GUIWidgetGrayScale::Restore(gameObject(), sprite->gameObject());
    }
  }
  if (engine::Sprite* sprite = m_AdventureGrayTarget.Get()) {
    // Follows the same rule as the challenge sprite, with its own level and callback.
    if (level < kAdventureLevel && !IsGray(sprite)) {
      GUIWidgetGrayScale::Apply(gameObject(), sprite->gameObject(), true, true, kGrayOrder);
      if (avatar)
        avatar->StartSubscribeLv(kAdventureLevel, [self] {
          if (self) self->ChangeGrayAdventure();
        });
    } else if (level >= kAdventureLevel && IsGray(sprite)) {
      GUIWidgetGrayScale::Restore(gameObject(), sprite->gameObject());
    }
  }
}

void GUIHUD_OpenBase::ChangeGrayChallange() {
  // CheckLvRequireContents may have restored the sprite before this callback runs, so the grey
  // state is tested again.
  if (engine::Sprite* sprite = m_ChallangeGrayTarget.Get(); IsGray(sprite))
    GUIWidgetGrayScale::Restore(gameObject(), sprite->gameObject());
}

void GUIHUD_OpenBase::ChangeGrayAdventure() {
  if (engine::Sprite* sprite = m_AdventureGrayTarget.Get(); IsGray(sprite))
    GUIWidgetGrayScale::Restore(gameObject(), sprite->gameObject());
}

void GUIHUD_OpenBase::CheckVIP() {
  GUIKavraFont* label = m_VIPGrade.Get();
  if (!label || !GAvatar::IsCreated()) return;
  // A grade without a row leaves the label's present text.
  if (const DBC_Type_MembershipGrade* row = DBC_Type_MembershipGrade::GetById(GAvatar::Get()->GetMyMemberShipGrade()))
    label->SetText(row->Name());
}

void GUIHUD_OpenBase::CheckAccountSync() {
  // Sets the button both ways, unlike OnMenuMainBtn, which touches it just for a linkable login.
  if (engine::GameObject* link = m_AccountSync.Get()) link->SetActive(LinkableLogin());
}

void GUIHUD_OpenBase::ReleaseCondition() {
  // The test means a level below MISSION_POPLV: if that were 10, level 9 would cancel the
  // subscription and level 10 would not. PlayerLevel gives 0 without an avatar, so IsCreated must
  // be tested as well before the avatar is used.
  if (m_MissionSubscribed && PlayerLevel() <= MISSION_POPLV - 1 && GAvatar::IsCreated())
    GAvatar::Get()->StopSubscribeLv(MISSION_POPLV, m_MissionLvKey);
  // Cleared in either case, so a second close does not cancel with an old key.
  m_MissionSubscribed = false;
  if (GTimeScheduler::IsSafe()) GTimeScheduler::Get()->StopSubscribe(m_UpdateHot);
}

// --- party, title, top bar

void GUIHUD_OpenBase::UpdatePartyUI() {
  // The party frames are rebuilt from nothing, so members who left disappear and those who stayed
  // are not added twice.
  ClearUnitByType(UIUnitType::Party);
  if (!GAvatar::IsCreated()) return;
  GAvatar* avatar = GAvatar::Get();
  GHUDMgr* hud = GHUDMgr::GetIfSafe();
  const std::shared_ptr<NDGroupUpdate>& party = avatar->PartyData();
  if (!avatar->HasParty() || !party) {
    // Without a party the player's own leader icon is taken off, as no member list will do it.
    if (hud) hud->OnChangeLeaderIcon(avatar->GetObjectID(), false);
    return;
  }
  // Pointers into the avatar's party data let the order change here without touching that data;
  // they hold only while its member list is unchanged.
  std::vector<const NDGroupMemberInfo*> members;
  for (const NDGroupMemberInfo& member : party->Members) members.push_back(&member);
  // Moves the leader to the front and keeps the others in order: members 3, 7, 5 with leader 7
  // become 7, 3, 5.
  std::stable_partition(members.begin(), members.end(),
                        [&](const NDGroupMemberInfo* m) { return m->PlayerId == party->LeaderId; });
  const uint32_t me = avatar->GetPlayerId();
  // The player is left out of the party frames. In the example above, player 3 sees frames for 7
  // and then 5.
  for (const NDGroupMemberInfo* member : members)
    if (member->PlayerId != me) RegisterUI(member, UIUnitType::Party, false);
  if (!hud) return;
  // Runs after the frames are registered, and includes the player. Sending false to the others
  // clears the icon of a former leader. The HUD takes full object ids, so each player id is
  // widened first.
  for (const NDGroupMemberInfo* member : members)
    hud->OnChangeLeaderIcon(ObjectGuid(member->PlayerId, HighId::Player).Full, member->PlayerId == party->LeaderId);
}

void GUIHUD_OpenBase::ShowFieldTitle() {
  const eModeType old = GMainModeMgr::IsSafe() ? GMainModeMgr::Get()->GetOldMode() : eModeType::None;
  // The field title appears when there was no earlier mode, or it was character select or the open
  // field; a return from any other mode shows none.
  if (old != eModeType::None && old != eModeType::CharacterSelect && old != eModeType::OpenField) return;
  GStageName* names = GStageName::Get();
  // Remembered so that OnDisable can close this same title.
  m_Current = names ? names->Show(static_cast<int32_t>(Type_Field::WorldField)) : eStageTitle::None;
}

void GUIHUD_OpenBase::TopBarCtrl(bool openShow) {
  GUITopBarWindow* bar = m_TopBar.Get();
  if (!bar) return;
  // The flag holds openShow just while UpdateData runs and is then left at the opposite value:
  // TopBarCtrl(true) refreshes with true and leaves false. The order of the three calls therefore
  // matters.
  bar->SetIsShowOpenHud(openShow);
  bar->UpdateData();
  bar->SetIsShowOpenHud(!openShow);
}
