/*
 * Fills three loading pages from master data. Each page gathers its loading-card rows once at
 * initialization, by the avatar's class and a fixed loading type. At each show the two card pages
 * draw a random row and follow it to the card and its school, while the awakening page draws a tip
 * text instead. When a needed lookup fails, a card page logs a warning and returns before it
 * writes any card widget.
 */
#include "ui/lobby/GUILoadingPageCard.h"

#include "core/GLog.h"
#include "engine/Random.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/enumtables/DBC_Type_CardRare.h"
#include "masterdata/enumtables/DBC_Type_Consume.h"
#include "masterdata/enumtables/DBC_Type_Job.h"
#include "masterdata/enumtables/DBC_Type_School.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Loading.h"
#include "masterdata/tables/DBC_Loading_Card.h"
#include "masterdata/tables/DBC_School_Info.h"
#include "net/protocol/GPlayerData.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

namespace {
// Without avatar data the class is 0, so RowsOf then keeps only rows whose Job is 0.
int32_t AvatarJob() {
  const GPlayerData* avatar = GAvatar::FindPlayerData();
  return avatar ? avatar->Job : 0;
}
void SetText(const engine::Ref<GUIKavraFont>& label, const std::string& text) {
  if (GUIKavraFont* l = label.Get()) l->SetText(text);
}
void SetSprite(const engine::Ref<engine::Sprite>& sprite, const std::string& name) {
  if (engine::Sprite* s = sprite.Get()) s->SetSpriteName(name);
}
}  // namespace

std::vector<const DBC_Loading_Card*> GUILoadingPageCard::RowsOf(int32_t loadingType) {
  const int32_t job = AvatarJob();
  return DBC_Loading_Card::Select(
      [&](const DBC_Loading_Card& row) { return row.Job == job && row.LoadingType == loadingType; });
}

const DBC_Loading_Card* GUILoadingPageCard::Pick(const std::vector<const DBC_Loading_Card*>& rows) {
  if (rows.empty()) return nullptr;
  // The upper bound is exclusive: three rows give index 0, 1 or 2. An empty list has no valid
  // index, hence the test above.
  return rows[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
}

void GUILoadingPageCard::onInitialize() {
  GUILoadingBase::onInitialize();
  Init();
  // The list keeps the class the avatar had at this moment, whereas onShow looks the class up
  // afresh.
  m_CardList = RowsOf(3);
}

void GUILoadingPageCard::onShow(const ObjectArray& Param) {
  GUILoadingBase::onShow(Param);
  const DBC_Loading_Card* pick = Pick(m_CardList);
  if (!pick) {
    GLog::LogWarning("GUILoadingPageCard - no loading card for the class {0}", AvatarJob());
    return;
  }
  const DBC_Card* card = DBC_Card::GetById(pick->CardID);
  const DBC_Type_Job* job = DBC_Type_Job::GetById(AvatarJob());
  const DBC_Type_School* school = card ? DBC_Type_School::GetById(card->CardSchool) : nullptr;
  // All three are checked together before the first label is set, so a page never mixes a new card
  // with an old one.
  if (!card || !job || !school) {
    GLog::LogWarning("GUILoadingPageCard - DBC Find Failed : {0}", pick->CardID);
    return;
  }
  SetText(m_LoadingCardName, card->CardName());
  SetText(m_LoadingCardClass, DBC_Type_Job::ToColorString(card->Job));
  SetText(m_LoadingCardGrade, DBC_Type_CardRare::ToColorString(card->CardRare));
  SetText(m_LoadingCardProperty, DBC_Type_School::ToColorString(card->CardSchool));
  SetText(m_LoadingCardManaConsume, DBC_Type_Consume::ToColorString(card->ConsumeMP));
  // A grade of 3 with five stars turns on indexes 0 to 2 and turns off 3 and 4. Stars are set both
  // ways because the page object may have shown a higher grade before.
  for (size_t i = 0; i < m_StarList.size(); ++i)
    if (engine::GameObject* star = m_StarList[i].Get()) star->SetActive(static_cast<int32_t>(i) < card->CardRare);
  // The mark follows the avatar's class, while the class label above uses the card's own Job.
  SetSprite(m_JobTypeMark, job->CardJob);
  SetSprite(m_CardPropertyMark, school->Icon);
}

void GUILoadingPageCardEx::onInitialize() {
  GUILoadingBase::onInitialize();
  Init();
  m_CardList = GUILoadingPageCard::RowsOf(6);
}

void GUILoadingPageCardEx::onShow(const ObjectArray& Param) {
  GUILoadingBase::onShow(Param);
  const DBC_Loading_Card* pick = GUILoadingPageCard::Pick(m_CardList);
  const DBC_Card* card = pick ? DBC_Card::GetById(pick->CardID) : nullptr;
  const DBC_Type_School* school = card ? DBC_Type_School::GetById(card->CardSchool) : nullptr;
  // A null school covers each earlier failure too: no row, no card or no school. The log prints 0
  // when no row was drawn.
  if (!school) {
    GLog::LogWarning("GUILoadingPageCardEx - DBC Find Failed : {0}", pick ? pick->CardID : 0);
    return;
  }
  SetSprite(m_UISchool, school->Icon);
  SetText(m_CardSchool, school->Name());
  // The school's texts are optional: without this row the icon and name are still updated, and
  // both text labels keep their contents.
  if (const DBC_School_Info* info = DBC_School_Info::GetById(school->ID)) {
    SetText(m_SchoolScript, info->SchoolScript());
    SetText(m_EffectScript, info->Effect());
  }
}

void GUILoadingPageCardAwaken::onInitialize() {
  GUILoadingBase::onInitialize();
  Init();
  m_CardList = GUILoadingPageCard::RowsOf(7);
}

void GUILoadingPageCardAwaken::onShow(const ObjectArray& Param) {
  GUILoadingBase::onShow(Param);
  const std::vector<const DBC_Loading*> tips =
      DBC_Loading::Select([](const DBC_Loading& row) { return row.LoadingType == 7; });
  // With no tip of this type the label keeps its text, and no warning is logged.
  if (tips.empty()) return;
  SetText(m_TipScript, tips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(tips.size())))]->Script01());
}
