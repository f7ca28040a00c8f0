#pragma once
// The table mechanism without the row type: the rows' storage, the index by ID,
// the loaded state and the reads through the loader. Each row class wraps one
// (DBC_TableImpl.h), so the code per table stays a few small functions.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "masterdata/store/DBC_Base.h"

// What the core needs to know of a row class.
struct DBC_RowType {
  size_t size;
  size_t align;
  void (*construct)(void* at);
  void (*destroy)(void* row);
  int32_t (*id)(const void* row);
  const DBC_Schema& (*schema)();
};

class DBC_TableCore {
 public:
  explicit DBC_TableCore(const DBC_RowType& type);
  ~DBC_TableCore();
  DBC_TableCore(const DBC_TableCore&) = delete;
  DBC_TableCore& operator=(const DBC_TableCore&) = delete;

  bool IsLoaded() const;
  // Reads the whole table and rebuilds the index from it; on success `rows`
  // holds the new rows in database order. False (nothing changed) on failure.
  bool Load(std::vector<const void*>& rows);
  // The indexed row or remembered miss; else reads the one row and remembers it.
  const void* GetByKey(int32_t key);
  // Forgets every row (destroying them), the index and the loaded state.
  void Reset();

 private:
  struct Impl;
  std::unique_ptr<Impl> m;
};
