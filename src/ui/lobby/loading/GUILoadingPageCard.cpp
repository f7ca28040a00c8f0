/*
 * Fills three kinds of card loading page from master data rows chosen for the local avatar's
 * class. Each page selects its rows when it is initialized, draws one of them at random whenever
 * it is shown, and looks up the card data behind it. Card faces are made, reused and given back by
 * the static helpers of GUILoadingPageCard, which the other two pages call with their own face
 * holders. A face taken in onShow stays with its holder until onClose returns it to the pool.
 */
#include "ui/lobby/loading/GUILoadingPageCard.h"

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
#include "ui/cards/GUICard_Base.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

namespace {
// Without player data the class is 0, so RowsOf then matches only rows whose Job is 0.
int32_t AvatarJob() {
  const GPlayerData* avatar = GAvatar::FindPlayerData();
  return avatar ? avatar->Job : 0;
}
// An unset label is skipped, so the pages can fill their texts without testing each widget first.
void SetText(const engine::Ref<GUIKavraFont>& label, const std::string& text) {
  if (GUIKavraFont* l = label.Get()) l->SetText(text);
}
void SetSprite(const engine::Ref<engine::Sprite>& sprite, const std::string& name) {
  if (engine::Sprite* s = sprite.Get()) s->SetSpriteName(name);
}
}  // namespace

// The class is read at the moment of the call. The pages keep the returned row pointers in
// m_CardList, so the rows must outlive the page.
std::vector<const DBC_Loading_Card*> GUILoadingPageCard::RowsOf(int32_t loadingType) {
  const int32_t job = AvatarJob();
  return DBC_Loading_Card::Select(
      [&](const DBC_Loading_Card& row) { return row.Job == job && row.LoadingType == loadingType; });
}

const DBC_Loading_Card* GUILoadingPageCard::Pick(const std::vector<const DBC_Loading_Card*>& rows) {
  if (rows.empty()) return nullptr;
  // The upper bound is exclusive: three rows give index 0, 1 or 2. An empty list has no valid
  // index, hence the return above.
  return rows[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
}

GUICard_Base* GUILoadingPageCard::ShowFace(engine::Ref<GUICard_Base>& face, engine::GameObject* anchor,
                                           const DBC_Card* card, const char* page) {
  // Only an empty holder takes a face from the pool; a page shown again before it is closed
  // redraws the face it already has.
  if (!face.Get()) {
    GUIMgr* ui = GUIMgr::GetIfSafe();
    engine::GameObject* go = ui && anchor ? ui->AllocRecycleUI("Card_CardCommon", anchor) : nullptr;
    GUICard_Base* base = go ? go->GetComponent<GUICard_Base>() : nullptr;
    if (!base) {
      // An object without the card component goes back at once, because no holder would remember
      // it for FreeFace.
      if (go) ui->FreeRecycleUI(go);
      GLog::LogWarning("{0} - the card face cannot be made", page);
      return nullptr;
    }
    face.Reset(base);
  }
  // Done for a reused face as well as a new one, so each show starts from the anchor's origin.
  face->transform()->SetLocalPosition(engine::Vector3::zero());
  face->SetUIFromDBC(card, false);
  return face.Get();
}

// Clears the face before handing its object back, so the pool does not receive it with this card
// still on it. An empty holder passes through untouched, which makes a repeated call harmless.
void GUILoadingPageCard::FreeFace(engine::Ref<GUICard_Base>& face) {
  if (GUICard_Base* base = face.Get()) {
    base->Clear();
    if (GUIMgr::IsSafe()) GUIMgr::Get()->FreeRecycleUI(base->gameObject());
  }
  // The holder is emptied even when the window manager is gone, so the next ShowFace takes a new
  // face.
  face.Reset();
}

void GUILoadingPageCard::onInitialize() {
  GUILoadingBase::onInitialize();
  Init();
  // Selected for the class the avatar has now; onShow only draws from this list and does not
  // select again.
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
  // All three rows are checked before anything is drawn, so a failed lookup leaves the page as it
  // was instead of half filled.
  if (!card || !job || !school) {
    GLog::LogWarning("GUILoadingPageCard - DBC Find Failed : {0}", pick->CardID);
    return;
  }
  GUICard_Base* face = ShowFace(m_CardBase, CardDummy.Get(), card, PageName());
  SetText(m_LoadingCardName, card->CardName());
  // The class text comes from the card's own Job, while the class mark further down comes from the
  // avatar's class row.
  SetText(m_LoadingCardClass, DBC_Type_Job::ToColorString(card->Job));
  SetText(m_LoadingCardGrade, DBC_Type_CardRare::ToColorString(card->CardRare));
  SetText(m_LoadingCardProperty, DBC_Type_School::ToColorString(card->CardSchool));
  SetText(m_LoadingCardManaConsume, DBC_Type_Consume::ToColorString(card->ConsumeMP));
  // The description is produced by the face, so without a face the label is emptied rather than
  // left with an older text.
  SetText(m_LoadingCardScript, face ? face->GetScript(card) : std::string());
  // Lights the first CardRare stars and turns the rest off: with CardRare 3 and five stars,
  // indexes 0 to 2 are on and 3 and 4 off.
  for (size_t i = 0; i < m_StarList.size(); ++i)
    if (engine::GameObject* star = m_StarList[i].Get()) star->SetActive(static_cast<int32_t>(i) < card->CardRare);
  SetSprite(m_JobTypeMark, job->CardJob);
  SetSprite(m_CardPropertyMark, school->Icon);
}

void GUILoadingPageCard::onClose() {
  GUILoadingBase::onClose();
  FreeFace(m_CardBase);
}

void GUILoadingPageCardEx::onInitialize() {
  GUILoadingBase::onInitialize();
  Init();
  m_CardList = GUILoadingPageCard::RowsOf(6);
}

// Draws the face as soon as the card is found, before the school is looked up, so a card whose
// school row is missing still appears. The warning reports 0 when there was no row to pick.
void GUILoadingPageCardEx::onShow(const ObjectArray& Param) {
  GUILoadingBase::onShow(Param);
  const DBC_Loading_Card* pick = GUILoadingPageCard::Pick(m_CardList);
  const DBC_Card* card = pick ? DBC_Card::GetById(pick->CardID) : nullptr;
  if (card) GUILoadingPageCard::ShowFace(m_CardBase, CardDummy.Get(), card, PageName());
  const DBC_Type_School* school = card ? DBC_Type_School::GetById(card->CardSchool) : nullptr;
  if (!school) {
    GLog::LogWarning("GUILoadingPageCardEx - DBC Find Failed : {0}", pick ? pick->CardID : 0);
    return;
  }
  SetSprite(m_UISchool, school->Icon);
  SetText(m_CardSchool, school->Name());
  // The school's longer texts are optional: without this row the icon and name set above stay and
  // the two labels keep their content.
  if (const DBC_School_Info* info = DBC_School_Info::GetById(school->ID)) {
    SetText(m_SchoolScript, info->SchoolScript());
    SetText(m_EffectScript, info->Effect());
  }
}

void GUILoadingPageCardEx::onClose() {
  GUILoadingBase::onClose();
  GUILoadingPageCard::FreeFace(m_CardBase);
}

void GUILoadingPageCardAwaken::onInitialize() {
  GUILoadingBase::onInitialize();
  Init();
  m_CardList = GUILoadingPageCard::RowsOf(7);
}

// Treats the two cards and the tip as independent parts: a missing card leaves the other one
// shown, and the tip is set even when no card row was picked.
void GUILoadingPageCardAwaken::onShow(const ObjectArray& Param) {
  GUILoadingBase::onShow(Param);
  if (const DBC_Loading_Card* pick = GUILoadingPageCard::Pick(m_CardList)) {
    const DBC_Card* material = DBC_Card::GetById(pick->MaterialCardID);
    const DBC_Card* awaken = DBC_Card::GetById(pick->CardID);
    if (!material || !awaken)
      GLog::LogWarning("GUILoadingPageCardAwaken - DBC Find Failed : {0} {1}", pick->MaterialCardID, pick->CardID);
    if (material) GUILoadingPageCard::ShowFace(m_NormalCard, CardDummyLeft.Get(), material, PageName());
    if (awaken) GUILoadingPageCard::ShowFace(m_AwakenCard, CardDummyRight.Get(), awaken, PageName());
  } else {
    GLog::LogWarning("GUILoadingPageCardAwaken - no loading card for the class {0}", AvatarJob());
  }
  // The tips depend only on the loading type, not on the avatar's class, and are selected anew on
  // each show.
  const std::vector<const DBC_Loading*> tips =
      DBC_Loading::Select([](const DBC_Loading& row) { return row.LoadingType == 7; });
  if (tips.empty()) return;
  SetText(m_TipScript, tips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(tips.size())))]->Script01());
}

void GUILoadingPageCardAwaken::onClose() {
  GUILoadingBase::onClose();
  GUILoadingPageCard::FreeFace(m_NormalCard);
  GUILoadingPageCard::FreeFace(m_AwakenCard);
}
