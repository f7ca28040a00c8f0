/*
 * Shows one challenge on the world map and enters it on a touch. onInitialize resolves
 * m_nChallengeID to its row; on each show RefreshInfos decides between too low a level, not open
 * and open, and leaves the outcome in m_bEnable and m_strNotice for onClick. A touch then shows
 * the notice, asks the server for a field move or opens a mode's menu. The first time a challenge
 * is found open, _DoBright highlights it.
 */
#include "ui/hud/map/GUIWorldMapIconInfo.h"

#include "core/GFormat.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetBrightness.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Map_Challenge.h"
#include "net/GTCPSender.h"
#include "player/badges/GNewMarkUI_Challenge.h"
#include "stage/entry/GEntryRaidMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUIWidgetGrayScale.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/stage/arena/GUIWindowArena.h"
#include "ui/stage/dailydungeon/GUIWindowDailyDungeon.h"
#include "ui/stage/train/GUIWindowTrainMode.h"
#include "world/avatar/GAvatar.h"

namespace {
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
void SetShown(const engine::Ref<GUIKavraFont>& label, bool on) {
  if (GUIKavraFont* l = label.Get()) l->gameObject()->SetActive(on);
}
template <class W>
void FadeIn() {
  if (GUIMgr* ui = GUIMgr::GetIfSafe()) ui->FadeUI<W>({});
}
}  // namespace

void GUIWorldMapIconInfo::onCreate() {
  GUIWndBase::onCreate();
  m_ChallengeIcon.Reset(GetComponent<engine::Sprite>());
}

void GUIWorldMapIconInfo::onInitialize() {
  GUIWndBase::onInitialize();
  // May be null for an unknown id; RefreshInfos then changes nothing.
  m_tblData = DBC_Map_Challenge::GetById(m_nChallengeID);
  auto* badge = gameObject()->AddComponent<GNewMarkUI_Challenge>();
  badge->m_NewMarkType = NewMarkType::Challenge;
  badge->SetChallengeTableID(m_nChallengeID);
  badge->m_NewImage = m_NewIcon;
}

void GUIWorldMapIconInfo::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  RefreshInfos();
}

void GUIWorldMapIconInfo::onClose() {
  GUIWndBase::onClose();
  // Closing can fall in the middle of _DoBright, so the brightening is undone here as well as at
  // its end.
  GUIWidgetBright::Restore(gameObject(), gameObject());
  if (engine::Sprite* icon = m_ChallengeIcon.Get()) GUIWidgetGrayScale::Restore(gameObject(), icon->gameObject());
}

void GUIWorldMapIconInfo::RefreshInfos() {
  if (!m_tblData || !GAvatar::IsCreated()) return;
  GAvatar* avatar = GAvatar::Get();
  const auto data = avatar->GetPlayerData();
  // Missing player data counts as level 0, which locks a row with a MinLevel above 0.
  const int32_t level = data ? data->Level : 0;
  const int32_t minLevel = m_tblData->MinLevel;
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  engine::Sprite* icon = m_ChallengeIcon.Get();
  if (level < minLevel) {
    SetShown(m_Lock, true);
    SetShown(m_lbReqLevel, true);
    if (GUIKavraFont* req = m_lbReqLevel.Get()) req->SetText(Type_UIGameString::Map_Local_Level, minLevel);
    SetShown(m_lbEtcNotice, false);
    m_bEnable = false;
    // Prepared now and shown by onClick when the locked icon is touched.
    m_strNotice = texts->FormatByUIString(Type_UIGameString::LevelLimit_Popup);
  } else if (minLevel == 0) {
    // A MinLevel of 0 keeps the challenge shut whatever the avatar's level, with a notice in place
    // of a required level.
    SetShown(m_Lock, true);
    SetShown(m_lbEtcNotice, true);
    if (GUIKavraFont* notice = m_lbEtcNotice.Get()) notice->SetText(Type_UIGameString::Map_World_Entrance);
    SetShown(m_lbReqLevel, false);
    m_bEnable = false;
    m_strNotice = texts->FormatByUIString(Type_UIGameString::Update_Popup);
  } else {
    SetShown(m_Lock, false);
    m_bEnable = true;
    // The key is built from the player's and the challenge's names, so the highlight is remembered
    // separately for each pair.
    const std::string key = GFormat::Format(kEffectKey, avatar->GetPlayerName(), m_tblData->ChallengeName());
    if (engine::PlayerPrefs::GetInt(key, 0) == 0) {
      SetShown(m_lbReqLevel, false);
      SetShown(m_lbEtcNotice, false);
      // Stored before the effect starts, so a highlight cut short by closing is not played again.
      engine::PlayerPrefs::SetInt(key, 1);
      engine::WidgetBrightness::SetFactor(1.0f);
      if (icon) GUIWidgetGrayScale::Restore(gameObject(), icon->gameObject());
      StartCoroutine(_DoBright(engine::Time::time()));
    }
  }
  // Serves all three cases, with the grey-out following the m_bEnable just decided.
  if (icon) GUIWidgetGrayScale::Apply(gameObject(), icon->gameObject(), !m_bEnable, false, kOrder);
  if (GUIKavraFont* name = m_ChallengeName.Get()) name->SetText(m_tblData->ChallengeName());
}

bool GUIWorldMapIconInfo::onClick(engine::GameObject* go) {
  GUIWorldMapIconInfo* touched = go ? go->GetComponent<GUIWorldMapIconInfo>() : nullptr;
  // False is returned only here, for a touch on something that is no challenge icon; a locked icon
  // or one without a row still returns true.
  if (!touched) return false;
  if (!m_bEnable) {
    GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, Type_UIGameString::Title_Notice, m_strNotice);
    return true;
  }
  const DBC_Map_Challenge* row = touched->m_tblData;
  if (!row) return true;
  if (row->Type == 1) {
    // The avatar's present position is sent as its stopping point ahead of the request to change
    // field.
    if (GAvatar::IsCreated()) GTCPSender::MoveStop(GAvatar::Get()->transform()->position());
    GTCPSender::MoveOpenField(row->OpenFieldID);
    return true;
  }
  if (row->Type != 2) return true;
  // Type 2 rows open a menu chosen by ModeType, and a mode not listed here opens nothing.
  switch (static_cast<Type_Field>(row->ModeType)) {
    case Type_Field::RaidField:
      if (GEntryRaidMgr* raids = GEntryRaidMgr::Get()) raids->OpenMenuUI();
      break;
    case Type_Field::TrainField: FadeIn<GUIWindowTrainMode>(); break;
    case Type_Field::ArenaField: FadeIn<GUIWindowArena>(); break;
    case Type_Field::WeekdayField: FadeIn<GUIWindowDailyDungeon>(); break;
    default: break;
  }
  return true;
}

// Waits a second, brightens the object, holds for at least four seconds and then waits for the
// shared brightness factor to fall to 1 or below, so that the restore does not cut in while it is
// still bright. Started at 10, it brightens at about 11 and restores no earlier than 15.
engine::Routine GUIWorldMapIconInfo::_DoBright(float fStartTime) {
  while (engine::Time::time() < fStartTime + 1.0f) co_await engine::NextFrame{};
  GUIWidgetBright::Apply(gameObject(), gameObject(), true, true, kOrder);
  const float lit = engine::Time::time();
  while (engine::Time::time() < lit + 4.0f) co_await engine::NextFrame{};
  while (engine::WidgetBrightness::Factor() > 1.0f) co_await engine::NextFrame{};
  GUIWidgetBright::Restore(gameObject(), gameObject());
}
