/*
 * Checks that the sort choice for each list type is written to a small JSON file and read back
 * after a restart. Lists without a stored choice, and files that cannot be used, give the basic
 * sort.
 */
#include "masterdata/store/GLocalSortMgr.h"

#include "engine/Application.h"
#include "engine/File.h"
#include "support/EngineTest.h"

namespace {

class GLocalSortMgrTest : public testsupport::EngineTest {};

TEST_F(GLocalSortMgrTest, AChoiceSurvivesARestartAndAFreshInstallGivesTheBasicSort) {
  EXPECT_EQ(GLocalSortMgr::Get()->GetTypeInfo(GLocalSortType::Store), Type_UIGameString::Sort_BTN_SortBasic);
  GLocalSortMgr::Get()->SetTypeInfo(GLocalSortType::Store, Type_UIGameString::Sort_BTN_SortGradeHigh);
  GLocalSortMgr::Get()->SetTypeInfo(GLocalSortType::Equip_Weapon, Type_UIGameString::Sort_BTN_SortGradeLow);

  // Ends the manager, so the next Get has to read the choices from the file.
  RestartEngine();
  EXPECT_EQ(GLocalSortMgr::Get()->GetTypeInfo(GLocalSortType::Store), Type_UIGameString::Sort_BTN_SortGradeHigh);
  EXPECT_EQ(GLocalSortMgr::Get()->GetTypeInfo(GLocalSortType::Equip_Weapon), Type_UIGameString::Sort_BTN_SortGradeLow);
  EXPECT_EQ(GLocalSortMgr::Get()->GetTypeInfo(GLocalSortType::Msn), Type_UIGameString::Sort_BTN_SortBasic);
  // Beside the persistent data folder, list types by name.
  EXPECT_EQ(GLocalSortMgr::FullPath(), engine::File::ParentDirectory(engine::Application::persistentDataPath()) +
                                           "/LocalSort.glf");
  // Equip_Weapon comes first although Store was set first, so the output does not follow the order
  // of the calls.
  EXPECT_EQ(engine::File::ReadAllBytes(GLocalSortMgr::FullPath()),
            "{\"LocalSort\":{\"Equip_Weapon\":220003,\"Store\":220002}}");
}

TEST_F(GLocalSortMgrTest, AnEmptyOrBrokenFileGivesAnEmptyRecord) {
  EnableLog();
  for (const char* text : {"", "{\"LocalSort\":", "[1,2]", "{\"LocalSort\":{\"Store\":\"x\"}}"}) {
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(GLocalSortMgr::FullPath(), text));
    // The restart has to follow the write, or the manager could still answer from memory.
    RestartEngine();
    EnableLog();
    m_console->Clear();
    EXPECT_EQ(GLocalSortMgr::Get()->GetTypeInfo(GLocalSortType::Store), Type_UIGameString::Sort_BTN_SortBasic) << text;
    EXPECT_EQ(m_console->Count(engine::LogLevel::Warning), 1u) << text;
  }
  // A list type may also be given by its number: key 6 is read as Store.
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(GLocalSortMgr::FullPath(), "{\"LocalSort\":{\"6\":220004}}"));
  RestartEngine();
  EXPECT_EQ(GLocalSortMgr::Get()->GetTypeInfo(GLocalSortType::Store), static_cast<Type_UIGameString>(220004));
}

}  // namespace
