// The frame reader against a byte stream from a hostile server, delivered in
// chunks of a size the input chooses. Every frame read must build again into
// bytes that read back as the same frame, and its body must be well-formed
// UTF-8 already.

#include <algorithm>
#include <cstring>

#include "net/KavraFrame.h"
#include "net/KavraFrameReader.h"
#include "support/FuzzSupport.h"

namespace {

bool SameFrame(const KavraFrame& a, const KavraFrame& b) {
  return a.SysOp == b.SysOp && a.Flag == b.Flag && a.Sequence == b.Sequence && a.OpCode == b.OpCode &&
         a.ReturnCode == b.ReturnCode && a.Body == b.Body;
}

// A byte source that hands over at most `chunk` bytes per receive.
struct ChunkedSource {
  std::string_view bytes;
  size_t chunk;
  size_t pos = 0;
  int operator()(uint8_t* dst, int count) {
    FUZZ_CHECK(count > 0, "the reader asked for no bytes");
    size_t n = std::min({static_cast<size_t>(count), chunk, bytes.size() - pos});
    std::memcpy(dst, bytes.data() + pos, n);
    pos += n;
    return static_cast<int>(n);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first byte: how many bytes each receive hands over at most (1..256).
  const size_t chunk = static_cast<size_t>(data[0]) + 1;
  static LinearBuffer buffer, again;
  buffer.Clear();
  KavraFrameReader reader;
  ChunkedSource source{fuzzsupport::Text(data + 1, size - 1), chunk};
  for (;;) {
    KavraFrame frame;
    if (reader.ReadFrame(buffer, source, frame) != KavraFrameReader::Result::Frame) break;
    FUZZ_CHECK(buffer.GetUseSize() == 0, "a frame left bytes of the next one in the buffer");

    std::string checked = frame.Body;
    ReplaceMalformedUtf8(checked);
    FUZZ_CHECK_EQ(checked, frame.Body, "a body read is not well-formed UTF-8");

    // A replaced byte takes three: the rebuilt frame may no longer fit.
    std::vector<uint8_t> bytes =
        BuildKavraFrame(frame.SysOp, frame.Flag, frame.Sequence, frame.OpCode, frame.ReturnCode, frame.Body);
    if (bytes.size() > static_cast<size_t>(LinearBuffer::MAX_BUFFER)) continue;
    again.Clear();
    KavraFrameReader rereader;
    ChunkedSource rebuilt{fuzzsupport::Text(bytes.data(), bytes.size()), chunk};
    KavraFrame reread;
    FUZZ_CHECK(rereader.ReadFrame(again, rebuilt, reread) == KavraFrameReader::Result::Frame,
               "a frame built from a frame read does not read");
    FUZZ_CHECK(SameFrame(frame, reread), "a frame built from a frame read reads differently");
  }
  return 0;
}
