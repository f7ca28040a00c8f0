/*
 * Follows prefab paths from stored data to live objects. One test parses a JSON template,
 * instantiates it and reads path slots and control links back from the components. The other gives
 * a GPrefabPath a path and watches its GUIPoolMgr entry while an instance is taken and returned.
 * The first fixture registers the startup component types before its template is parsed.
 */
#include "ui/framework/GPrefabPath.h"

#include "engine/ObjectTemplate.h"
#include "startup/GComponentTypes.h"
#include "startup/GPrefabPathCollector.h"
#include "startup/GResourceLinker.h"
#include "support/EngineTest.h"
#include "support/UITest.h"
#include "ui/framework/GUIPoolMgr.h"

namespace {

class PrefabPathTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterStartupComponentTypes();
  }
};

TEST_F(PrefabPathTest, WindowTemplatesFillPathSlotsAndLinkTheirControls) {
  std::string error;
  // The links point to a component (11), to nothing and to a game object (2); the slots are one
  // filled, one null.
  auto t = engine::ObjectTemplate::Parse(R"({"root": {"name": "Shop", "id": 1, "components": [
      {"type": "GPrefabPathCollector", "fields": {"m_First": {"m_strPrefabPath": "UI/Parts/Slot"}, "m_Third": null}},
      {"type": "GResourceLinker", "fields": {"m_strEnumName": "Shop",
         "m_Components": [{"_GameOBJ": {"$ref": 11}}, {"_GameOBJ": null}, {"_GameOBJ": {"$ref": 2}}]}}],
    "children": [{"name": "BtnClose", "id": 2, "components": [{"type": "GResourceID", "id": 11}]}]}})",
                                         "Shop", &error);
  ASSERT_NE(t, nullptr) << error;
  engine::GameObject* go = t->Instantiate();
  auto* paths = go->GetComponent<GPrefabPathCollector>();
  using O = GPrefabPathCollector::eOrder;
  EXPECT_EQ(paths->GetPath(O::First), "UI/Parts/Slot");
  EXPECT_EQ(paths->GetPath(O::Third), "");
  // Casts from plain integers must give an empty string too, so a negative value may not reach
  // storage as an index.
  EXPECT_EQ(paths->GetPath(static_cast<O>(8)), "");
  EXPECT_EQ(paths->GetPath(static_cast<O>(-1)), "");

  auto* linker = go->GetComponent<GResourceLinker>();
  EXPECT_EQ(linker->EnumName(), "Shop");
  engine::GameObject* close = go->transform()->Find("BtnClose")->gameObject();
  EXPECT_EQ(linker->GetResource(0), close);
  EXPECT_EQ(linker->GetResource(1), nullptr);
  EXPECT_EQ(linker->GetResource(2), close);  // an object id stands for its GResourceID
  // Three entries make 0 to 2 the valid indexes; 3 and -1 give null just as the unset link at 1
  // does.
  EXPECT_EQ(linker->GetResource(3), nullptr);
  EXPECT_EQ(linker->GetResource(-1), nullptr);

  auto* id = close->GetComponent<GResourceID>();
  // An empty id makes ResouceID fall back to the object's name.
  id->SetResouceID("");
  EXPECT_EQ(id->ResouceID(), "BtnClose");
  id->SetResouceID("Close");
  EXPECT_EQ(id->ResouceID(), "Close");
}

class PrefabPathPoolTest : public testsupport::UITest {};

TEST_F(PrefabPathPoolTest, APathFieldFetchesAndFreesThroughTheInterfaceTemplatePool) {
  Put("UI/Test_Part.prefab", R"({"root": {"name": "Part", "components": [{"type": "Sprite"}]}})");
  GPrefabPath p;
  EXPECT_FALSE(p.IsValid());
  p.OverridePath("UI/Test_Part");
  EXPECT_TRUE(p.IsValid());
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  engine::GameObject* part = p.GetInstance(parent);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->transform()->parent(), parent->transform());
  // One entry is read before and after Free: the id leaves setInstanceID (1 to 0) while the object
  // stays in listObjs.
  const GUIPoolMgr::PoolInfo* entry = GUIPoolMgr::Get()->FindPoolInfo("UI/Test_Part");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->setInstanceID.size(), 1u);
  p.Free(part);
  EXPECT_EQ(entry->setInstanceID.size(), 0u);
  EXPECT_EQ(entry->listObjs.size(), 1u);
  p.OverridePath("UI/Nowhere");
  EXPECT_EQ(p.GetInstance(parent), nullptr);
}

}  // namespace
