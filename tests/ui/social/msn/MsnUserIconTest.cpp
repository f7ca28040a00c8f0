// The circular user icon of the social rows: a job's portrait or an avatar
// costume's from the texture pool, the level beside it, the earlier texture
// given back before the next, and a missing row changing nothing.

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "support/MasterData.h"
#include "support/TestImages.h"
#include "support/UITest.h"
#include "ui/social/msn/GUIMsnUserIcon.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/texture/GUITexturePoolMgr.h"

namespace {

using Type = GUIMsnUserIcon::UserIconType;

class MsnUserIconTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // Job 2's portrait "m_circle", avatar item 8002's "avatar_circle_02"; item 8001 has none.
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql", "masterdata/content_items.sql"});
    for (const char* file : {"UI/Textures/Player/m_circle.png", "UI/Textures/Player/avatar_circle_02.png"})
      Put(file, testsupport::MakePng(4, 4));
    pool = GUITexturePoolMgr::Get();
    engine::GameObject* root = engine::GameObject::Create("Social_Friend_UserIcon");
    icon = root->AddComponent<GUIMsnUserIcon>();
    icon->Icon.Reset(engine::GameObject::Create("Icon", root->transform())->AddComponent<engine::TextureWidget>());
    engine::GameObject* level = engine::GameObject::Create("Level", root->transform());
    level->AddComponent<engine::Label>();
    icon->Level.Reset(level->AddComponent<GUIKavraFont>());
  }
  int Uses(const std::string& name) const {
    const auto* e = pool->Find("UI/Textures/Player/" + name);
    return e ? e->count : 0;
  }
  std::string Level() const { return icon->Level->GetText(); }

  GUITexturePoolMgr* pool = nullptr;
  GUIMsnUserIcon* icon = nullptr;
};

TEST_F(MsnUserIconTest, AnIconSetAgainGivesItsFirstTextureBackAndAMissingRowChangesNothing) {
  icon->SetInfo(Type::Player, 2, 31);
  ASSERT_NE(icon->Icon->mainTexture(), nullptr);
  EXPECT_EQ(Uses("m_circle"), 1);
  EXPECT_EQ(Level(), "31");

  icon->SetInfo(Type::Avatar, 8002, 32);
  EXPECT_EQ(Uses("m_circle"), 0);
  EXPECT_EQ(Uses("avatar_circle_02"), 1);
  EXPECT_EQ(icon->Icon->mainTexture(), pool->Find("UI/Textures/Player/avatar_circle_02")->obj);
  EXPECT_EQ(Level(), "32");

  // No such row: the icon and the level stay.
  for (const auto& [type, id] : {std::pair{Type::Player, 99}, std::pair{Type::Avatar, 99999}}) {
    icon->SetInfo(type, id, 40);
    EXPECT_EQ(Uses("avatar_circle_02"), 1);
    EXPECT_EQ(Level(), "32");
  }
  // A row without a portrait: the old texture goes, none comes, the level shows.
  icon->SetInfo(Type::Avatar, 8001, 33);
  EXPECT_EQ(Uses("avatar_circle_02"), 0);
  EXPECT_EQ(icon->Icon->mainTexture(), nullptr);
  EXPECT_EQ(Level(), "33");

  icon->SetInfo(Type::Player, 2, 34);
  icon->FreeIconTex();
  EXPECT_EQ(Uses("m_circle"), 0);
  EXPECT_EQ(icon->Icon->mainTexture(), nullptr);
  icon->ResetUI();
  EXPECT_EQ(Level(), "");
}

}  // namespace
