// The shared animation curves come with the manager's template, by type; the
// mapping helper of animation templates loads with them.

#include <filesystem>

#include "engine/ObjectTemplate.h"
#include "support/WorldFixture.h"
#include "world/FieldComponentTypes.h"
#include "world/animation/GAnimCurveMgr.h"
#include "world/animation/GAnimationMappingHelper.h"

namespace {

// An empty fixture: it adds no setup of its own, so both tests register the field component types
// themselves before they load a template.
class GAnimCurveMgrTest : public testsupport::WorldTest {};

TEST_F(GAnimCurveMgrTest, TheTemplatesCurvesAreReadByType) {
  RegisterFieldComponentTypes();
  const std::string dir = engine::Application::dataPath() + "/Resources/Manager";
  std::filesystem::create_directories(dir);
  // The curve template is copied into the test's data folder before the first Get, since the
  // manager's curves come from it. Overwriting lets the copy succeed when a file of that name is
  // already there.
  std::filesystem::copy_file(std::string(CLIENT_DATA_DIR) + "/Resources/Manager/CurveMgr.prefab", dir + "/CurveMgr.prefab",
                             std::filesystem::copy_options::overwrite_existing);
  GAnimCurveMgr* curves = GAnimCurveMgr::Get();
  ASSERT_NE(curves, nullptr);
  ASSERT_EQ(curves->m_ListCurve.size(), 7u);
  const engine::AnimationCurve* linear = curves->GetData(GAnimCurveMgr::eType::Linear);
  ASSERT_NE(linear, nullptr);
  EXPECT_NEAR(linear->Evaluate(0.5f), 0.5f, 1e-4f);
  // Flat holds 1 at 0.3, where the linear curve would give 0.3, so mixing up the two types would
  // show.
  EXPECT_NEAR(curves->GetData(GAnimCurveMgr::eType::Flat)->Evaluate(0.3f), 1.0f, 1e-4f);
  EXPECT_NE(curves->GetData(GAnimCurveMgr::eType::Arch), nullptr);
  // The end marker of the enum is answered with null, not with an element past the list.
  EXPECT_EQ(curves->GetData(GAnimCurveMgr::eType::eMax), nullptr);
}

TEST_F(GAnimCurveMgrTest, AnAnimationTemplateWithTheMappingHelperLoads) {
  RegisterFieldComponentTypes();
  std::string error;
  // The component is given by its type name alone, without fields, so the helper has to load on
  // its defaults.
  auto t = engine::ObjectTemplate::Parse(R"({"root": {"name": "Goblin_Anim", "components": [{"type": "GAnimationMappingHelper"}]}})",
                                         "Goblin_Anim", &error);
  ASSERT_TRUE(t) << error;
  engine::GameObject* go = t->Instantiate();
  ASSERT_NE(go->GetComponent<GAnimationMappingHelper>(), nullptr);
  Step(2);  // its start and frames do nothing
}

}  // namespace
