// The world map tab and its close-up, and the challenge icons: the zoom's
// target and its guard, the close-up's lock and move, the icons' locks,
// notices and their one-time brightening per character.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "net/KavraEngine.h"
#include "net/protocol/OperationCode.h"
#include "player/GUserDataMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/WireWaits.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/hud/map/GUIWndWorldMap.h"
#include "ui/hud/map/GUIWndWorldMapCloseup.h"
#include "ui/hud/map/GUIWorldMap.h"
#include "ui/hud/map/GUIWorldMapCloseup.h"
#include "ui/hud/map/GUIWorldMapIconInfo.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

namespace {

using engine::Vector3;

class GUIWorldMapTest : public testsupport::UITest {
 protected:
  // The strings inserted here are the texts the tests later expect in boxes and labels. The
  // connection is awaited because the move tests count requests at the server, and field 1001
  // becomes the current one so that entering it can be refused as already there.
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql", "masterdata/content_fields.sql"},
                                   R"SQL(
      INSERT INTO "Lang_UIString_Kor" VALUES (9960, '이동 불가'), (9961, '이미 있는 필드'), (9962, 'Lv.{0}'),
        (9963, '레벨 부족'), (9964, '오픈 예정'), (9965, '업데이트 예정');
      INSERT INTO "Type_UIGameString" VALUES (281, 'MoveUnable', '', 9960, '', 'FFFFFF', 0),
        (286, 'FieldMoveUnable', '', 9961, '', 'FFFFFF', 0), (9000703, 'Map_Local_Level', '', 9962, '', 'FFFFFF', 0),
        (9001802, 'LevelLimit_Popup', '', 9963, '', 'FFFFFF', 0), (60318, 'Map_World_Entrance', '', 9964, '', 'FFFFFF', 0),
        (9001803, 'Update_Popup', '', 9965, '', 'FFFFFF', 0);)SQL");
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    GUtil_MessageBox::SetPresenter(boxes);
    ASSERT_TRUE(GUserDataMgr::Get()->SetCurrentField(1001, 1));
    KavraEngine::Get()->Connect(m_game.address(), m_game.port(), "key-1");
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [] { return KavraEngine::Get()->IsConnected(); }));
    me.data.Job = 1;
    me.data.Name = "Hero";
    me.data.Level = 10;
  }
  // The requests of that op code the server holds, once it holds at least
  // `n`, and a few frames more (for one that should not come).
  size_t Sent(OperationCode op, size_t n = 0) {
    // The wait's result is not checked: if too few requests come, the returned count is short and
    // the caller's comparison fails. With n = 0 the wait ends at once and the settling frames give
    // an unwanted request time to show up. Counts run from the start of the test, not from the
    // previous call.
    testsupport::StepUntil(*m_engine, [&] { return m_game.Bodies(static_cast<int16_t>(op)).size() >= n; });
    EXPECT_TRUE(testsupport::SettleSent(*m_engine, m_game));
    return m_game.Bodies(static_cast<int16_t>(op)).size();
  }
  // An empty history yields an empty string, because back() on an empty container is undefined.
  std::string LastBox() const { return boxes->History().empty() ? "" : boxes->History().back().message; }
  // Shared with GUtil_MessageBox, which holds the presenter while the test reads its history.
  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
  testsupport::StandInGameServer m_game;
  testsupport::LocalAvatar me;
};

TEST_F(GUIWorldMapTest, AZoomSlidesToTheIconScaledSixTimesAndDropsARequestWhileItRuns) {
  GUIWndWorldMap* wnd = mgr->ShowUI<GUIWndWorldMap>();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !mgr->IsShowPending(wnd) && wnd->IsVisible(); }));
  GUIWorldMap* map = wnd->GetComponentInChildren<GUIWorldMap>();
  ASSERT_NE(map, nullptr);
  engine::Transform* picture = map->MoveObject->transform();
  Step(20, 0.05f);  // the opening zoom-out
  EXPECT_EQ(picture->localPosition(), Vector3(6, 180, 0));
  EXPECT_EQ(picture->localScale(), Vector3(1, 1, 1));
  // The guard has to be open before the next request, or the zoom under test would itself be
  // dropped.
  ASSERT_TRUE(map->m_CanUpdate);

  engine::GameObject* icon = engine::GameObject::Create("Icon");
  auto* widget = icon->AddComponent<engine::Widget>();
  widget->SetDimensions(40, 30);
  // The clip offset is pinned to zero, like the icon's size above, so that the expected target is
  // a fixed number.
  map->OffsetValue->SetClipOffset(engine::Vector2(0, 0));
  map->MakeSequence(Vector3(10, -20, 0), widget, 1001);
  map->MakeSequence(Vector3(500, 500, 0), widget, 1002);  // dropped
  // The blur comes on with the request itself, before a single frame has run.
  EXPECT_TRUE(map->BlurObj->activeSelf());
  Step(20, 0.05f);
  EXPECT_TRUE(mgr->IsVisible<GUIWndWorldMapCloseup>());
  // This is the target of the first request. Had the second one, at (500, 500), been taken, the
  // picture would have come to rest elsewhere.
  EXPECT_EQ(picture->localPosition(), Vector3(-160, 278, 0));
  EXPECT_EQ(picture->localScale(), Vector3(6, 6, 6));
  ASSERT_TRUE(map->m_CanUpdate);

  // Leaving the zoom undoes it completely: the picture returns to its resting place, and the blur
  // and close-up go away.
  map->HideBlur();
  Step(20, 0.05f);
  EXPECT_EQ(picture->localPosition(), Vector3(6, 180, 0));
  EXPECT_FALSE(map->BlurObj->activeSelf());
  EXPECT_FALSE(mgr->IsVisible<GUIWndWorldMapCloseup>());
}

// The layout's area icons: a touch on one zooms into it and opens the
// close-up of its field; a touch on the blur zooms back out.
TEST_F(GUIWorldMapTest, ATouchOnAnAreaOfTheLayoutZoomsIntoItAndShowsItsFieldsCloseUp) {
  ASSERT_TRUE(me.Make());
  GUIWndWorldMap* wnd = mgr->ShowUI<GUIWndWorldMap>();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !mgr->IsShowPending(wnd) && wnd->IsVisible(); }));
  GUIWorldMap* map = wnd->GetComponentInChildren<GUIWorldMap>();
  ASSERT_NE(map, nullptr);
  Step(20, 0.05f);  // the opening zoom-out
  engine::GameObject* area = engine::GameObject::Find("Area_Underground");
  ASSERT_NE(area, nullptr);
  // The icon's position is read after the opening zoom-out, since it moves with the picture and
  // the tap needs its resting spot.
  const Vector3 at = area->transform()->position();
  Tap({at.x, at.y});
  Step(20, 0.05f);
  EXPECT_EQ(map->MoveObject->transform()->localScale(), Vector3(6, 6, 6));
  ASSERT_TRUE(mgr->IsVisible<GUIWndWorldMapCloseup>());
  const GUIWorldMapCloseup* closeup = mgr->GetUI<GUIWndWorldMapCloseup>()->m_Closeup.Get();
  ASSERT_NE(closeup, nullptr);
  EXPECT_EQ(closeup->LevelInfo->GetText(), "10");  // the underground's
  // Also read after the zoom has ended, so the tap goes to where the blur is now.
  const Vector3 blur = map->BlurObj->transform()->position();
  Tap({blur.x, blur.y});
  Step(20, 0.05f);
  EXPECT_EQ(map->MoveObject->transform()->localScale(), Vector3(1, 1, 1));
  EXPECT_FALSE(mgr->IsVisible<GUIWndWorldMapCloseup>());
}

TEST_F(GUIWorldMapTest, TheCloseUpLocksAFieldAboveTheAvatarsLevelAndMovesOnlyToAnOpenOtherField) {
  ASSERT_TRUE(me.Make());
  GUIWndWorldMapCloseup* wnd = mgr->ShowUI<GUIWndWorldMapCloseup>();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !mgr->IsShowPending(wnd) && wnd->IsVisible(); }));
  GUIWorldMapCloseup* closeup = wnd->m_Closeup.Get();
  ASSERT_NE(closeup, nullptr);

  // SetInfo is called directly, without a zoom, so the close-up can be tested apart from the map.
  // On the avatar's own field the first party slot carries the avatar's name, and the second stays
  // hidden as there is nobody else.
  wnd->SetInfo(1001);  // the avatar's own field
  EXPECT_TRUE(closeup->Party01->activeSelf());
  EXPECT_FALSE(closeup->Party02->activeSelf());
  EXPECT_EQ(closeup->PartyName01->GetText(), "Hero");
  closeup->EnterArea();
  EXPECT_EQ(LastBox(), "이미 있는 필드");

  struct Case {
    int32_t level;
    bool locked;
    size_t sent;
  };
  // Levels 9 and 10 sit on either side of the limit, which shows that the required level itself is
  // enough. The count is a running total: no request after the locked try, one after the open one.
  for (const Case& c : {Case{9, true, 0}, Case{10, false, 1}}) {  // the underground opens at 10
    SCOPED_TRACE(c.level);
    // The level is changed before SetInfo, since that call works out the lock.
    me.data.Level = c.level;
    wnd->SetInfo(1002);
    EXPECT_FALSE(closeup->Party01->activeSelf());
    EXPECT_EQ(closeup->Lock->activeSelf(), c.locked);
    EXPECT_EQ(closeup->LevelInfo->GetText(), "10");
    closeup->EnterArea();
    EXPECT_EQ(Sent(OperationCode::MOVE_OPEN_FIELD, c.sent), c.sent);
  }
  // Read after both cases: the refusal from level 9 is still the last box, so the accepted move at
  // level 10 opened none of its own.
  EXPECT_EQ(LastBox(), "필드가 열리지 않아 이동 할 수 없습니다");
  // An id without a field is reported in the log.
  wnd->SetInfo(424242);
  EXPECT_TRUE(m_console->Contains("Select Field is null"));
}

// Builds a challenge icon by hand on a bare object, so that each test can choose the challenge id
// and call onShow and onClick itself.
class ChallengeIconTest : public GUIWorldMapTest {
 protected:
  GUIWorldMapIconInfo* Icon(int32_t challenge) {
    engine::GameObject* go = engine::GameObject::Create("Challenge" + std::to_string(challenge));
    // The sprite goes on before the part. The part's m_ChallengeIcon is not assigned here, unlike
    // its labels, lock and new mark, so the part has to obtain it by itself.
    go->AddComponent<engine::Sprite>();
    auto* part = go->AddComponent<GUIWorldMapIconInfo>();
    part->m_nChallengeID = challenge;
    // Looping over the addresses lets one body create a child and fill each of the three
    // references.
    for (auto* label : {&part->m_lbReqLevel, &part->m_lbEtcNotice, &part->m_ChallengeName}) {
      engine::GameObject* l = engine::GameObject::Create("Label", go->transform());
      l->AddComponent<engine::Label>();
      label->Reset(l->AddComponent<GUIKavraFont>());
    }
    part->m_Lock.Reset(engine::GameObject::Create("Lock", go->transform()));
    part->m_NewIcon.Reset(engine::GameObject::Create("New", go->transform()));
    // The part gets frames to start before a test calls onShow on it.
    Step(2);  // started
    return part;
  }
};

TEST_F(ChallengeIconTest, AnIconLocksBelowItsLevelOrWhileNotOpenAndGreysOutWhileDisabled) {
  ASSERT_TRUE(me.Make());
  // A null `req` means the level label is not compared. `notice` is the text kept by the icon and
  // shown in a box when a disabled icon is clicked.
  struct Case {
    int32_t challenge, level;
    bool enabled;
    const char* req;
    const char* notice;
  };
  // Challenge 8 opens at 12, challenge 2 is not open (level 0).
  const std::vector<Case> cases = {{8, 11, false, "Lv.12", "레벨 부족"}, {8, 12, true, nullptr, ""},
                                   {2, 99, false, nullptr, "업데이트 예정"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.challenge) + " at " + std::to_string(c.level));
    me.data.Level = c.level;
    GUIWorldMapIconInfo* icon = Icon(c.challenge);
    icon->onShow({});
    EXPECT_EQ(icon->m_bEnable, c.enabled);
    EXPECT_EQ(icon->m_Lock->activeSelf(), !c.enabled);
    EXPECT_EQ(icon->m_ChallengeIcon->grayscale(), !c.enabled);
    if (c.req) {
      EXPECT_EQ(icon->m_lbReqLevel->GetText(), c.req);
    }
    EXPECT_EQ(icon->m_strNotice, c.notice);
    if (!c.enabled) {
      // A disabled icon still handles the click, returning true, but answers with its notice. The
      // two notices differ, so a box left from an earlier case cannot satisfy the check.
      EXPECT_TRUE(icon->onClick(icon->gameObject()));
      EXPECT_EQ(LastBox(), c.notice);
    }
  }
}

TEST_F(ChallengeIconTest, TheFirstUnlockedShowBrightensOncePerCharacterAndAFieldChallengeMovesThePlayer) {
  ASSERT_TRUE(me.Make());
  // Well above the required 10, so the icon is unlocked and the brightening may run.
  me.data.Level = 20;
  GUIWorldMapIconInfo* icon = Icon(4);  // the underground from level 10
  icon->onShow({});
  Step(30, 0.1f);  // one second's wait, then the bright look
  EXPECT_TRUE(icon->m_ChallengeIcon->bright());
  Step(50, 0.1f);  // four more seconds: the look settles and goes
  EXPECT_FALSE(icon->m_ChallengeIcon->bright());

  icon->onShow({});
  // The same three seconds that were enough to brighten the icon the first time.
  Step(30, 0.1f);
  EXPECT_FALSE(icon->m_ChallengeIcon->bright());  // the same character: seen

  // The name tells the characters apart here: the icon and the level stay the same, and the
  // brightening plays again.
  me.data.Name = "Other";
  icon->onShow({});
  Step(30, 0.1f);
  EXPECT_TRUE(icon->m_ChallengeIcon->bright());  // another character sees it again

  EXPECT_TRUE(icon->onClick(icon->gameObject()));
  // One click sends one stop and one field move. Each count is taken after settling, so a doubled
  // request would show.
  EXPECT_EQ(Sent(OperationCode::MOVE_STOP, 1), 1u);
  EXPECT_EQ(Sent(OperationCode::MOVE_OPEN_FIELD, 1), 1u);
  engine::GameObject* other = engine::GameObject::Create("Other");
  // A click reported for an object other than the icon's own is not handled.
  EXPECT_FALSE(icon->onClick(other));
}

}  // namespace
