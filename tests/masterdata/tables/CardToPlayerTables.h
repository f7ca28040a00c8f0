#pragma once
// The fixture of the card, item, field, map and mode, arena, monster, NPC and
// player tables, and what their tests share.

#include <initializer_list>
#include <string>

#include "masterdata/preload/DBC_DataTables.h"

// The fixture files of these tables; the enumeration tables come along for the
// rules that read them.
inline const std::initializer_list<std::string> kCardToPlayerFixture = {
    "masterdata/lang.sql",          "masterdata/enum_tables.sql",   "masterdata/content_cards.sql",
    "masterdata/content_items.sql", "masterdata/content_fields.sql", "masterdata/content_units.sql"};

#include <vector>

#include "support/MasterData.h"

using testsupport::RowIds;

// The id of a row found, or -1 for none.
template <class Row>
int32_t RowId(const Row* row) {
  return row ? static_cast<int32_t>(row->ID) : -1;
}

// The fixture database installed, the log on.
class CardToPlayerTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    InstallMasterData(kCardToPlayerFixture);
    EnableLog();
  }
  bool Warned(const std::string& text) const { return m_console->Contains(engine::LogLevel::Warning, text); }
};
