// build_masterdata: builds the master-data database from SQL text.
//
//   build_masterdata --output Table.bytes [--no-schema] a.sql b.sql ...
//
// Creates every table the client declares (the enumeration tables, the data
// tables and the text tables, columns in declaration order: numbers and truth
// values INT, texts TEXT, floats REAL, ID the primary key where the class has
// one), then runs the SQL files in order in one transaction. The database is
// written beside the output and moved over it once complete, so a failed build
// leaves no half-written file.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/File.h"
#include "masterdata/enumtables/DBC_TypeTables.h"
#include "masterdata/preload/DBC_DataTables.h"
#include "masterdata/store/DBC_Lang_ContentString_Eng.h"
#include "masterdata/store/DBC_Lang_ContentString_Kor.h"
#include "masterdata/store/DBC_Lang_UIString_Eng.h"
#include "masterdata/store/DBC_Lang_UIString_Kor.h"
#include "masterdata/store/Sqlite.h"

int main(int argc, char** argv) {
  std::string output;
  bool schema = true;
  std::vector<std::string> sqlFiles;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--output" && i + 1 < argc) output = argv[++i];
    else if (a == "--no-schema") schema = false;
    else if (a == "--help") {
      std::puts("usage: build_masterdata --output FILE [--no-schema] SQL...");
      return 0;
    } else if (!a.empty() && a[0] == '-') {
      std::fprintf(stderr, "build_masterdata: unknown option %s\n", a.c_str());
      return 2;
    } else sqlFiles.push_back(a);
  }
  if (output.empty()) {
    std::fprintf(stderr, "usage: build_masterdata --output FILE [--no-schema] SQL...\n");
    return 2;
  }
  std::string sql = "BEGIN;\n";
  if (schema) {
    for (const DBC_TableInfo& t : DBC_AllTypeTables()) sql += DBC_CreateTableSql(t.schema());
    for (const DBC_TableInfo& t : DBC_AllDataTables()) sql += DBC_CreateTableSql(t.schema());
    for (const DBC_Schema* s : {&DBC_Lang_ContentString_Kor::Schema(), &DBC_Lang_ContentString_Eng::Schema(),
                                &DBC_Lang_UIString_Kor::Schema(), &DBC_Lang_UIString_Eng::Schema()})
      sql += DBC_CreateTableSql(*s);
  }
  std::string error;
  const std::string partial = output + ".partial";
  std::filesystem::create_directories(std::filesystem::path(output).parent_path());
  std::filesystem::remove(partial);
  {
    SqliteConnection db;
    if (!db.OpenReadWrite(partial, &error) || !db.Execute(sql, &error)) {
      std::fprintf(stderr, "build_masterdata: %s\n", error.c_str());
      std::filesystem::remove(partial);
      return 1;
    }
    for (const std::string& file : sqlFiles) {
      auto text = engine::File::ReadAllBytes(file);
      if (!text || !db.Execute(*text, &error)) {
        std::fprintf(stderr, "build_masterdata: %s: %s\n", file.c_str(), text ? error.c_str() : "cannot be read");
        db.Close();
        std::filesystem::remove(partial);
        return 1;
      }
    }
    if (!db.Execute("COMMIT;", &error)) {
      std::fprintf(stderr, "build_masterdata: %s\n", error.c_str());
      db.Close();
      std::filesystem::remove(partial);
      return 1;
    }
  }
  std::filesystem::rename(partial, output);
  return 0;
}
