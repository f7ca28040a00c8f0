#include "masterdata/store/DBC_TableCore.h"

#include <new>
#include <string_view>
#include <unordered_map>

#include "core/GLog.h"
#include "masterdata/store/DesignTableLoader.h"

namespace {
constexpr size_t kRowsPerBlock = 256;
}

// Rows live in blocks of fixed size, so their addresses never change while
// more are added; a failed read takes back the rows it made.
struct DBC_TableCore::Impl {
  const DBC_RowType& type;
  std::vector<std::byte*> blocks;
  size_t count = 0;
  bool loaded = false;
  // Rows by ID; null marks an id known to have no row.
  std::unordered_map<int32_t, const void*> index;

  explicit Impl(const DBC_RowType& t) : type(t) {}
  ~Impl() { Clear(); }

  void* At(size_t i) const { return blocks[i / kRowsPerBlock] + (i % kRowsPerBlock) * type.size; }

  void* NewRow() {
    if (count == blocks.size() * kRowsPerBlock)
      blocks.push_back(static_cast<std::byte*>(::operator new(type.size * kRowsPerBlock, std::align_val_t(type.align))));
    void* at = At(count);
    type.construct(at);
    ++count;
    return at;
  }
  static void* NewRowThunk(void* self) { return static_cast<Impl*>(self)->NewRow(); }

  void PopTo(size_t n) {
    while (count > n) type.destroy(At(--count));
  }

  void Clear() {
    PopTo(0);
    for (std::byte* b : blocks) ::operator delete(b, std::align_val_t(type.align));
    blocks.clear();
    index.clear();
    loaded = false;
  }
};

DBC_TableCore::DBC_TableCore(const DBC_RowType& type) : m(std::make_unique<Impl>(type)) {}
DBC_TableCore::~DBC_TableCore() = default;

bool DBC_TableCore::IsLoaded() const { return m->loaded; }

bool DBC_TableCore::Load(std::vector<const void*>& rows) {
  DesignTableLoader* loader = DesignTableLoader::Get();
  if (!loader) return false;
  const DBC_Schema& schema = m->type.schema();
  const size_t first = m->count;
  if (loader->ReadAll(schema, &Impl::NewRowThunk, m.get()) != DBCReadResult::Ok) {
    m->PopTo(first);
    return false;
  }
  rows.clear();
  rows.reserve(m->count - first);
  std::unordered_map<int32_t, const void*> index;
  index.reserve(m->count - first);
  for (size_t i = first; i < m->count; ++i) {
    const void* row = m->At(i);
    rows.push_back(row);
    const int32_t key = m->type.id(row);
    if (!index.emplace(key, row).second)
      GLog::LogWarning("{0} has a second row with ID {1}; the first one is kept.", std::string_view(schema.className),
                       key);
  }
  // The index of single reads and misses is replaced; their rows stay alive.
  m->index = std::move(index);
  m->loaded = true;
  return true;
}

const void* DBC_TableCore::GetByKey(int32_t key) {
  if (auto it = m->index.find(key); it != m->index.end()) return it->second;
  DesignTableLoader* loader = DesignTableLoader::Get();
  if (!loader) return nullptr;
  const size_t before = m->count;
  if (loader->ReadById(m->type.schema(), key, &Impl::NewRowThunk, m.get()) != DBCReadResult::Ok) {
    m->PopTo(before);
    return nullptr;  // not remembered: the read itself failed
  }
  const void* row = m->count > before ? m->At(before) : nullptr;
  m->index.emplace(key, row);
  return row;
}

void DBC_TableCore::Reset() { m->Clear(); }
