// Equipment visuals on the sample warrior: pieces hang on the right bones, the
// costume deforms with the wearer's skeleton, pieces go back to the pool with
// their own bones and a reused piece serves the position it is asked for.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "masterdata/tables/DBC_Item.h"
#include "net/protocol/GPlayerData.h"
#include "startup/GAssetBundleMgr.h"
#include "engine/anim/Animation.h"
#include "support/InstantModes.h"
#include "support/MasterData.h"
#include "support/WorldFixture.h"
#include "world/avatar/GAvatarItemBody.h"
#include "world/avatar/GAvatarItemBooster.h"
#include "world/avatar/GAvatarItemCtrl.h"
#include "world/avatar/GAvatarItemInfo.h"
#include "world/avatar/GAvatarItemWeapon.h"
#include "world/objects/GCharacterRes.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GObjectResProxy.h"
#include "world/avatar/GLobbyPlayer.h"
#include "world/players/GOtherPlayer.h"
#include "world/players/GSimplePlayerCreator.h"
#include "world/players/GSkinMappingHelper.h"

namespace {

using P = Type_AvatarEquipPosition;

class GAvatarItemCtrlTest : public testsupport::MasterDataTest {
 protected:
  // Resources and table rows have to be in place before a test creates a player, because the
  // pieces are looked up through both. Item 3901 names the same prefab for either hand, which lets
  // one pooled instance change hands; the booster 90001 has its prefab in the right column alone.
  void SetUp() override {
    MasterDataTest::SetUp();
    EnableLog();
    testsupport::UseSampleResources({"Player", "Manager"});
    // One sword for either hand; the warrior's row with the basic pieces is the job's only one.
    InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                       "masterdata/content_items.sql"},
                      R"(INSERT INTO "Item" ("ID", "ItemDevName", "PrefabRight", "PrefabLeft")
                         VALUES (3901, 'Sword_Twin', 'W_Sword', 'W_Sword'), (90001, 'Cloud', 'Booster_Cloud', '');
                         DELETE FROM "Player" WHERE "ID" = 7;)");
  }
  // Creates the player and steps until its model and the three basic pieces are there, within a
  // limit of 20. The outcome of the wait is not passed on, so a test that needs the pieces asserts
  // on them itself; null means the player could not be created. The booster is not part of this
  // wait.
  GOtherPlayer* MakeWarrior(int32_t booster = 0) {
    auto data = std::make_shared<GPlayerData>();
    data->ObjectId = 101;
    data->AvatarBooster = booster;
    data->Job = static_cast<int32_t>(Type_Job::Warrior);
    data->Hp = 100;
    GOtherPlayer* p = GObjectMgr::Get()->CreateOtherPlayer(data->ObjectId, data);
    if (!p) return nullptr;
    StepUntil([&] {
      return p->IsSafeRes() && Piece(p, P::AvatarBody) && Piece(p, P::AvatarWeaponLeft) &&
             Piece(p, P::AvatarWeaponRight);
    }, 20);
    return p;
  }
  // Waits for the booster separately, as most warriors here have none. False means it had not
  // arrived within the limit.
  bool StepUntilBooster(GPlayer* p) {
    return StepUntil([&] { return p->GetBoosterItem() != nullptr; }, 20);
  }
  static GAvatarItemBase* Piece(GPlayer* p, P pos) { return p->GetAvatarItemCtrl().GetItemRes<GAvatarItemBase>(pos); }
  static engine::GameObject* Model(GPlayer* p) { return p->GetObjectRes()->GetRes()->gameObject(); }
  static engine::Transform* Bone(GPlayer* p, const std::string& name) {
    return p->GetAvatarItemCtrl().GetSkinHelper()->FindBone(name);
  }
  // Missing bones become a dash, so the list keeps its length and order and a gap shows at its own
  // index.
  static std::vector<std::string> Names(const std::vector<engine::Transform*>& bones) {
    std::vector<std::string> out;
    for (engine::Transform* b : bones) out.push_back(b ? b->gameObject()->GetName() : "-");
    return out;
  }
};

TEST_F(GAvatarItemCtrlTest, BasicPiecesHangOnTheirBonesAndTheCostumeTakesTheWearersSkeleton) {
  GOtherPlayer* p = MakeWarrior();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->IsSafeRes());
  GAvatarItemCtrl& items = p->GetAvatarItemCtrl();
  ASSERT_NE(items.GetSkinHelper(), nullptr);

  struct Case {
    P pos;
    const char* piece;
    const char* parent;  // empty: the model itself
  };
  for (const Case& c : {Case{P::AvatarWeaponRight, "W_Sword", "Bip001 R Hand"},
                        Case{P::AvatarWeaponLeft, "W_Shield", "Bip001 L Hand"}, Case{P::AvatarBody, "W_Body", ""}}) {
    GAvatarItemBase* piece = Piece(p, c.pos);
    ASSERT_NE(piece, nullptr) << c.piece;
    // The name is compared as a prefix, which allows an instance to carry more than the prefab's
    // name.
    EXPECT_EQ(piece->gameObject()->GetName().rfind(c.piece, 0), 0u) << piece->gameObject()->GetName();
    engine::Transform* parent = piece->transform()->parent();
    ASSERT_NE(parent, nullptr) << c.piece;
    if (*c.parent)
      EXPECT_EQ(parent, Bone(p, c.parent)) << c.piece;
    else
      EXPECT_EQ(parent->gameObject(), Model(p)) << c.piece;
    // A zero offset shows that the piece sits exactly on its parent after being moved there.
    EXPECT_EQ(piece->transform()->localPosition(), engine::Vector3::zero()) << c.piece;
    EXPECT_TRUE(piece->IsAttached()) << c.piece;
  }
  EXPECT_EQ(items.GetBoosterItem(), nullptr);  // no booster, no piece
  // Asking for a position with the wrong piece type gives null: the body is worn, but it is not a
  // booster.
  EXPECT_EQ(items.GetItemRes<GAvatarItemBooster>(P::AvatarBody), nullptr);

  // The costume's mesh now moves with the warrior's own bones.
  GAvatarItemBase* body = Piece(p, P::AvatarBody);
  ASSERT_EQ(body->GetSkinInfos().size(), 1u);
  engine::SkinnedMeshRenderer* mesh = body->GetSkinInfos()[0].m_SkinnedMesh.Get();
  ASSERT_NE(mesh, nullptr);
  // The order of the list matters as well as its content, because the vertex weights of a skinned
  // mesh refer to bones by index. These are compared as pointers: the costume has bones of the
  // same names, so names alone would not show the switch.
  EXPECT_EQ(mesh->bones(), (std::vector<engine::Transform*>{Bone(p, "Bip001 Pelvis"), Bone(p, "Bip001 Spine")}));
  EXPECT_EQ(mesh->rootBone.Get(), Bone(p, "Bip001 Pelvis"));
  // The costume's own skeleton is switched off while its mesh follows the wearer's.
  EXPECT_FALSE(body->transform()->Find("Mesh/Root")->gameObject()->activeSelf());

  // The model's looks cover the pieces.
  auto* res = dynamic_cast<GCharacterRes*>(p->GetObjectRes()->GetRes());
  ASSERT_NE(res, nullptr);
  std::vector<engine::Renderer*> renderers = res->GetShader()->GetRenderers();
  for (P pos : {P::AvatarWeaponRight, P::AvatarWeaponLeft, P::AvatarBody})
    for (engine::Renderer* r : Piece(p, pos)->GetRenderers())
      EXPECT_NE(std::find(renderers.begin(), renderers.end(), r), renderers.end()) << ToString(pos);

  // Taken off, the costume gets its own bones back and leaves the looks.
  items.UnEquipItem(P::AvatarBody);
  // The names are the same before and after the exchange. What proves the return is the next two
  // checks: the first bone is no longer the warrior's, and its parent is the costume's Root.
  EXPECT_EQ(Names(mesh->bones()), (std::vector<std::string>{"Bip001 Pelvis", "Bip001 Spine"}));
  EXPECT_NE(mesh->bones()[0], Bone(p, "Bip001 Pelvis"));
  EXPECT_EQ(mesh->bones()[0]->parent()->gameObject()->GetName(), "Root");
  // The list is read anew, since the local vector still holds the renderers from before the
  // costume was taken off.
  renderers = res->GetShader()->GetRenderers();
  EXPECT_EQ(std::find(renderers.begin(), renderers.end(), mesh), renderers.end());
}

TEST_F(GAvatarItemCtrlTest, TheSameIdChangesNothingAndAReusedPieceServesTheHandItIsAskedFor) {
  GOtherPlayer* p = MakeWarrior();
  ASSERT_NE(p, nullptr);
  GAvatarItemCtrl& items = p->GetAvatarItemCtrl();
  GAvatarItemBase* shield = Piece(p, P::AvatarWeaponLeft);
  // The shield is the basic piece worn under id 0, so asking for 0 again is no change: the answer
  // is false and the same instance stays on.
  EXPECT_FALSE(items.ChangeItem(P::AvatarWeaponLeft, 0, false));
  EXPECT_EQ(Piece(p, P::AvatarWeaponLeft), shield);

  // The twin sword in the right hand, then given back and taken for the left.
  ASSERT_TRUE(items.ChangeItem(P::AvatarWeaponRight, 3901, false));
  GAvatarItemBase* sword = Piece(p, P::AvatarWeaponRight);
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->GetEquipPos(), P::AvatarWeaponRight);
  // Giving the sword back before asking for the left hand makes its instance available again. It
  // last served the right hand, so the position, the table row and the parent bone must all be set
  // afresh on reuse; a leftover value would hang it on the wrong hand.
  items.UnEquipItem(P::AvatarWeaponRight);
  ASSERT_TRUE(items.ChangeItem(P::AvatarWeaponLeft, 3901, false));
  GAvatarItemBase* left = Piece(p, P::AvatarWeaponLeft);
  ASSERT_EQ(left, sword);  // the pooled instance
  EXPECT_EQ(left->GetEquipPos(), P::AvatarWeaponLeft);
  ASSERT_NE(left->GetTableItem(), nullptr);
  EXPECT_EQ(left->GetTableItem()->ID, 3901);
  EXPECT_EQ(left->transform()->parent(), Bone(p, "Bip001 L Hand"));
}

TEST_F(GAvatarItemCtrlTest, TheSkinMapKeepsTheFirstOfTwinNamesAndLeavesUnknownBonesEmpty) {
  // The tree is Model, then Root, then two children named Hip, with an inactive Off under the
  // first. The log is cleared before the map is built so that earlier messages cannot satisfy the
  // duplicate check.
  engine::GameObject* model = engine::GameObject::Create("Model");
  engine::GameObject* root = engine::GameObject::Create("Root", model->transform());
  engine::GameObject* hip = engine::GameObject::Create("Hip", root->transform());
  engine::GameObject::Create("Hip", root->transform());
  engine::GameObject* off = engine::GameObject::Create("Off", hip->transform());
  off->SetActive(false);
  GSkinMappingHelper skin;
  m_console->Clear();
  ASSERT_TRUE(skin.Create(model));
  EXPECT_EQ(skin.FindBone("Hip"), hip->transform());
  EXPECT_EQ(skin.FindBone("Root"), root->transform());
  // An inactive bone is left out of the map, even though its parent is in it.
  EXPECT_EQ(skin.FindBone("Off"), nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "bone name is duplicate! Hip"));

  engine::GameObject* piece = engine::GameObject::Create("Piece");
  auto* mesh = piece->AddComponent<engine::SkinnedMeshRenderer>();
  engine::GameObject* a = engine::GameObject::Create("Root", piece->transform());
  engine::GameObject* b = engine::GameObject::Create("Tail", piece->transform());
  engine::GameObject* c = engine::GameObject::Create("Hip", piece->transform());
  // The four entries resolve to Root, nothing, Hip and nothing. Bones that cannot be found keep an
  // empty slot instead of being removed, since closing the gap would shift Hip from index 2 to 1
  // and bind its vertices to another bone. An unknown name and a null entry are warned about
  // differently.
  skin.ChangeBoneInfo(mesh, {a->transform(), b->transform(), c->transform(), nullptr}, "Hip");
  EXPECT_EQ(mesh->bones(), (std::vector<engine::Transform*>{root->transform(), nullptr, hip->transform(), nullptr}));
  EXPECT_EQ(mesh->rootBone.Get(), hip->transform());
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "find bone info fail. Tail"));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "bone transfrom is null"));

  // A model without a Root child maps nothing.
  GSkinMappingHelper bare;
  // Creating from a model without Root still succeeds, and not even the model itself is entered in
  // the map. A null model is the case answered with false.
  EXPECT_TRUE(bare.Create(piece->transform()->Find("Tail")->gameObject()));
  EXPECT_EQ(bare.FindBone("Tail"), nullptr);
  EXPECT_FALSE(bare.Create(nullptr));
}

TEST_F(GAvatarItemCtrlTest, TheRiddenBoosterPlaysTheClipOfEachStateAndLeavesWithItsEndClip) {
  // The open field mode is entered before the warrior is made, so the booster comes up in a mode
  // where it is ridden.
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  GOtherPlayer* p = MakeWarrior(90001);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(StepUntilBooster(p));
  GAvatarItemBooster* booster = p->GetBoosterItem();
  EXPECT_EQ(booster->transform()->parent()->gameObject(), Model(p));
  engine::Animation* clips = booster->m_Animation.Get();
  ASSERT_NE(clips, nullptr);
  using B = eBoosterState;
  auto state = [&] { return booster->GetStateCtrl().GetCurrentStateType(); };

  // Called up: the start clip, then the stand loop by itself.
  booster->Spawn();
  EXPECT_EQ(state(), B::Spawn);
  EXPECT_TRUE(clips->IsPlaying("Booster_Cloud_Stand_BoosterStart"));
  // Thirty frames are enough for the start clip to run out, and the change to Stand then happens
  // without another call.
  Step(30);
  EXPECT_EQ(state(), B::Stand);
  EXPECT_TRUE(clips->IsPlaying("Booster_Cloud_Stand"));

  // A stand asked before the start clip ends cuts it; its end changes nothing.
  booster->Spawn();
  booster->Move();
  EXPECT_TRUE(clips->IsPlaying("Booster_Cloud_Move"));
  // The same thirty frames that led to Stand above now have to leave Move alone. If the end of the
  // interrupted start clip were still acted on, the booster would drop back to Stand here.
  Step(30);
  EXPECT_EQ(state(), B::Move);

  // Taken off while moving: the end clip.
  p->GetAvatarItemCtrl().UnEquipItem(Type_AvatarEquipPosition::AvatarBooster);
  // The player lets go of the booster at once, while the piece itself lives on to play its end
  // clip. That is why the state is read through the pointer taken earlier and not through the
  // player, whose booster is already null.
  EXPECT_EQ(state(), B::DeSpawn);
  EXPECT_TRUE(clips->IsPlaying("Booster_Cloud_Stand_BoosterEnd"));
  EXPECT_EQ(p->GetBoosterItem(), nullptr);
}

// No Spawn, Stand or Move is called before the first check: on a lobby model the booster goes into
// the interface loop on its own once it has loaded.
TEST_F(GAvatarItemCtrlTest, ABoosterOnALobbyModelIdlesInTheInterfaceLoop) {
  auto data = std::make_shared<GPlayerData>();
  data->ObjectId = 102;
  data->AvatarBooster = 90001;
  data->Job = static_cast<int32_t>(Type_Job::Warrior);
  data->Name = "Lobby";
  GLobbyPlayer* p = GSimplePlayerCreator::Get()->CreateLobbyPlayer(data);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(StepUntilBooster(p));
  GAvatarItemBooster* booster = p->GetBoosterItem();
  engine::Animation* clips = booster->m_Animation.Get();
  ASSERT_NE(clips, nullptr);
  EXPECT_EQ(booster->GetStateCtrl().GetCurrentStateType(), eBoosterState::IdleUI);
  EXPECT_TRUE(clips->IsPlaying("Booster_Cloud_World_UI_Idle"));
  // Sixty frames is twice the span that saw the start clip out in the ridden test.
  Step(60);  // a loop: still playing
  EXPECT_TRUE(clips->IsPlaying("Booster_Cloud_World_UI_Idle"));
  // Stood up, it is asked back into the interface loop.
  booster->Stand();
  EXPECT_TRUE(clips->IsPlaying("Booster_Cloud_Stand"));
  booster->IdleUI();
  EXPECT_EQ(booster->GetStateCtrl().GetCurrentStateType(), eBoosterState::IdleUI);
  EXPECT_TRUE(clips->IsPlaying("Booster_Cloud_World_UI_Idle"));
}

}  // namespace
