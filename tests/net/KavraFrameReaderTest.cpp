// The frame reader over scripted byte sources: cuts, limits and arbitrary bytes.

#include "net/KavraFrameReader.h"

#include <gtest/gtest.h>

#include <random>

#include "net/KavraFrame.h"

namespace {

// Hands out `data` in chunks of the sizes the picker chooses, never more than asked.
struct ChunkSource {
  std::vector<uint8_t> data;
  std::function<int(int asked)> pick;
  size_t pos = 0;
  int calls = 0;
  int maxAsked = 0;
  // Returns 0 once the data runs out, which the reader reports as Closed. Otherwise the picked
  // size is capped by the request and by what is left, then raised to at least 1, so that a picker
  // returning 0 is not taken for the end of the stream.
  int operator()(uint8_t* dst, int count) {
    ++calls;
    maxAsked = std::max(maxAsked, count);
    if (pos >= data.size()) return 0;
    int n = std::min<int>({count, pick ? pick(count) : count, static_cast<int>(data.size() - pos)});
    n = std::max(n, 1);
    std::copy_n(data.begin() + static_cast<long>(pos), n, dst);
    pos += static_cast<size_t>(n);
    return n;
  }
};

// One buffer and one reader serve the whole stream, so anything left over from a frame would spoil
// the next. The first result other than Frame ends the loop and stays in `last`. The source is
// taken by reference so that the caller can look at its counters afterwards.
std::vector<KavraFrame> ReadAll(ChunkSource& src, KavraFrameReader::Result& last) {
  LinearBuffer buffer;
  KavraFrameReader reader;
  std::vector<KavraFrame> out;
  KavraFrame f;
  while ((last = reader.ReadFrame(buffer, src, f)) == KavraFrameReader::Result::Frame) {
    out.push_back(f);
    EXPECT_EQ(buffer.GetUseSize(), 0);  // never holds bytes of the next frame
  }
  return out;
}

// The frames cover a body of multi-byte characters, which small cuts split in the middle, an empty
// body, negative codes down to the lowest int16_t, and a body that needs many reads. All carry
// flag 0 and sequence 7.
std::vector<uint8_t> SampleStream() {
  std::vector<uint8_t> s;
  auto add = [&](SystemOperationCode op, int16_t code, int16_t ret, std::string_view body) {
    auto f = BuildKavraFrame(op, 0, 7, code, ret, body);
    s.insert(s.end(), f.begin(), f.end());
  };
  add(SystemOperationCode::CustomOperation, 101, 0, R"({"Id":1,"Name":"마법사"})");
  add(SystemOperationCode::Pong, 0, 0, "");
  add(SystemOperationCode::CustomOperation, -2, -32768, "");
  add(SystemOperationCode::CustomOperation, 6003, 611, std::string(3000, 'q'));
  return s;
}

// The stream read in as few pieces as the reader asks for sets the expected frames, whose values
// are checked first. Each other way of cutting must then give the same ones.
TEST(KavraFrameReader, GivesTheSameFramesForEveryWayTheStreamIsCut) {
  ChunkSource whole{SampleStream(), nullptr};
  KavraFrameReader::Result last;
  auto expected = ReadAll(whole, last);
  ASSERT_EQ(expected.size(), 4u);
  // The source ends exactly between two frames, so the end counts as a close and not as a broken
  // frame.
  EXPECT_EQ(last, KavraFrameReader::Result::Closed);
  EXPECT_EQ(expected[0].OpCode, 101);
  EXPECT_EQ(expected[0].Sequence, 7);
  EXPECT_EQ(expected[0].Body, R"({"Id":1,"Name":"마법사"})");
  EXPECT_EQ(expected[1].SysOp, SystemOperationCode::Pong);
  EXPECT_EQ(expected[2].OpCode, -2);
  EXPECT_EQ(expected[2].ReturnCode, -32768);
  EXPECT_EQ(expected[3].Body.size(), 3000u);
  // The largest frame is 3000 body bytes plus a 14-byte header. With the 4 length bytes already
  // taken, 3010 remain, so a larger request would reach past the frame.
  EXPECT_LE(whole.maxAsked, 3000 + 10);

  // The fixed seed repeats the same cuts on every run, so a failure can be reproduced.
  std::mt19937 rng(12345);
  std::vector<std::pair<const char*, std::function<int(int)>>> cuts = {
      {"one byte", [](int) { return 1; }},
      {"three bytes", [](int) { return 3; }},
      {"random", [&](int asked) { return std::uniform_int_distribution<int>(1, asked)(rng); }},
  };
  for (auto& [name, pick] : cuts) {
    SCOPED_TRACE(name);
    ChunkSource src{SampleStream(), pick};
    auto got = ReadAll(src, last);
    // Stops here on a different count, because the loop below indexes both vectors.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].SysOp, expected[i].SysOp);
      EXPECT_EQ(got[i].OpCode, expected[i].OpCode);
      EXPECT_EQ(got[i].ReturnCode, expected[i].ReturnCode);
      EXPECT_EQ(got[i].Body, expected[i].Body);
    }
    EXPECT_EQ(last, KavraFrameReader::Result::Closed);
  }
}

TEST(KavraFrameReader, RefusesLengthsOutsideTheFrameLimitsWithoutReadingTheBody) {
  struct Case {
    int32_t length;
    KavraFrameReader::Result result;
  };
  // The values sit on both sides of the limits: 409601 is one more than the buffer holds, and 13
  // is one less than the header. A negative length counts as malformed, not as oversize.
  const Case cases[] = {
      {409601, KavraFrameReader::Result::Overflow},  {INT32_MAX, KavraFrameReader::Result::Overflow},
      {13, KavraFrameReader::Result::Malformed},     {4, KavraFrameReader::Result::Malformed},
      {0, KavraFrameReader::Result::Malformed},      {INT32_MIN, KavraFrameReader::Result::Malformed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    // The 64 filler bytes after the length are there to be read, so a position of 4 shows that the
    // reader stopped by itself and did not merely run out of data.
    std::vector<uint8_t> bytes(4 + 64, 'x');
    PutLE32(bytes.data(), static_cast<uint32_t>(c.length));
    ChunkSource src{bytes, nullptr};
    LinearBuffer buffer;
    KavraFrameReader reader;
    KavraFrame f;
    EXPECT_EQ(reader.ReadFrame(buffer, src, f), c.result);
    EXPECT_EQ(src.pos, 4u);  // only the length bytes were taken
    if (c.result == KavraFrameReader::Result::Overflow) {
      // Both sizes are those after the length was taken. For 409601, 409597 bytes are still to
      // come and 409600 - 4 = 409596 are free, one too few.
      EXPECT_EQ(reader.DataSize(), int64_t(c.length) - 4);
      EXPECT_EQ(reader.FreeSize(), 409596);
    }
  }
}

TEST(KavraFrameReader, ReadsTheNextFrameWholeAfterAnOversizeLength) {
  // The length of an oversize frame is taken and its body left unread; the
  // buffer is compacted, so that the largest frame still fits after it.
  const int largest = LinearBuffer::MAX_BUFFER;
  // Header and body together fill the buffer to its last byte, so a single byte left in it would
  // make this frame fail.
  const std::string bigBody(static_cast<size_t>(largest - PacketHeadSize), 'b');
  // The oversize length stands alone with no body behind it, so the next bytes in the stream are
  // already the length of a valid frame.
  std::vector<uint8_t> bytes(4);
  PutLE32(bytes.data(), static_cast<uint32_t>(largest + 1));
  for (const auto& f : {BuildKavraFrame(SystemOperationCode::CustomOperation, 0, 1, 300, 0, bigBody),
                        BuildKavraFrame(SystemOperationCode::Pong, 0, 2, 0, 0, "")})
    bytes.insert(bytes.end(), f.begin(), f.end());
  ChunkSource src{bytes, [](int asked) { return std::min(asked, 5000); }};
  LinearBuffer buffer;
  KavraFrameReader reader;
  KavraFrame f;
  ASSERT_EQ(reader.ReadFrame(buffer, src, f), KavraFrameReader::Result::Overflow);
  // The refused size stays readable after Overflow, while the buffer is already empty again. Had
  // the 4 length bytes kept their place, only 409596 bytes would be free and the largest frame
  // would be refused as well.
  EXPECT_EQ(reader.DataSize(), largest + 1 - 4);
  EXPECT_EQ(buffer.GetUseSize(), 0);
  EXPECT_EQ(buffer.GetFreeSize(), largest);

  ASSERT_EQ(reader.ReadFrame(buffer, src, f), KavraFrameReader::Result::Frame);
  EXPECT_EQ(reader.Length(), largest);
  EXPECT_EQ(f.OpCode, 300);
  EXPECT_EQ(f.Body, bigBody);
  ASSERT_EQ(reader.ReadFrame(buffer, src, f), KavraFrameReader::Result::Frame);
  EXPECT_EQ(f.SysOp, SystemOperationCode::Pong);
}

TEST(KavraFrameReader, KeepsNoSizeOrSystemOperationOfAFrameOnceItIsRead) {
  // Between frames the frame in progress is none: size 0, system operation 0.
  std::vector<uint8_t> bytes;
  // The first frame has a body and the second has none, so the reset is checked after both kinds.
  for (const auto& f : {BuildKavraFrame(SystemOperationCode::Pong, 0, 1, 0, 0, std::string(50, 'p')),
                        BuildKavraFrame(SystemOperationCode::Ping, 0, 2, 0, 0, "")})
    bytes.insert(bytes.end(), f.begin(), f.end());
  ChunkSource src{bytes, nullptr};
  LinearBuffer buffer;
  KavraFrameReader reader;
  KavraFrame f;
  for (SystemOperationCode op : {SystemOperationCode::Pong, SystemOperationCode::Ping}) {
    SCOPED_TRACE(static_cast<int>(op));
    ASSERT_EQ(reader.ReadFrame(buffer, src, f), KavraFrameReader::Result::Frame);
    EXPECT_EQ(f.SysOp, op);
    EXPECT_EQ(reader.m_DataSize, 0);
    EXPECT_EQ(reader.DataSize(), 0);
    EXPECT_EQ(reader.m_SysOpcode, 0);
  }
}

// Feeds random bytes in random cuts and checks after each read that the buffer's indices stay in
// order, and after each frame that the body is the right slice of the input.
TEST(KavraFrameReader, SurvivesArbitraryBytes) {
  std::mt19937 rng(777);
  for (int round = 0; round < 3000; ++round) {
    // Sizes start at 0, so some rounds have no data at all or too little for a length.
    std::vector<uint8_t> bytes(std::uniform_int_distribution<size_t>(0, 200)(rng));
    for (auto& b : bytes) b = static_cast<uint8_t>(rng());
    // Some rounds start with a plausible length so that bodies get read too.
    if (bytes.size() >= 4 && round % 2 == 0)
      PutLE32(bytes.data(), static_cast<uint32_t>(std::uniform_int_distribution<int>(10, 220)(rng)));
    ChunkSource src{bytes, [&](int asked) { return std::uniform_int_distribution<int>(1, asked)(rng); }};
    LinearBuffer buffer;
    KavraFrameReader reader;
    KavraFrame f;
    // A frame takes at least 14 bytes, so 200 bytes hold at most 14 frames. The bound of 100 only
    // keeps a reader that stops advancing from looping forever.
    for (int i = 0; i < 100; ++i) {
      auto r = reader.ReadFrame(buffer, src, f);
      ASSERT_LE(0, buffer.StartIndex());
      ASSERT_LE(buffer.StartIndex(), buffer.Offset());
      ASSERT_LE(buffer.Offset(), LinearBuffer::MAX_BUFFER);
      if (r != KavraFrameReader::Result::Frame) break;
      // The body is the frame's bytes after the header, read as UTF-8 text.
      ASSERT_GE(src.pos, static_cast<size_t>(reader.Length()));
      // The reader takes nothing beyond the frame, so the frame starts Length() bytes before the
      // source's position. With position 64 and length 50 it starts at 14 and its body at 28.
      const auto bodyBegin = bytes.begin() + static_cast<long>(src.pos - static_cast<size_t>(reader.Length())) + PacketHeadSize;
      std::string raw(bodyBegin, bytes.begin() + static_cast<long>(src.pos));
      // The expected text goes through the same replacement as the reader's, so this checks which
      // bytes form the body. The replacement itself is tested on fixed cases below.
      ReplaceMalformedUtf8(raw);
      ASSERT_EQ(f.Body, raw);
    }
  }
}

TEST(KavraFrameReader, ReadsABodyAsUtf8TextWithAReplacementForEachMalformedSequence) {
  const std::string R = "\xEF\xBF\xBD";  // U+FFFD
  struct Case {
    const char* name;
    std::string body;
    std::string text;
  };
  // A valid beginning of a sequence that breaks off gives one replacement, however many bytes it
  // has, and a byte that cannot continue the sequence is looked at afresh. So F0 9F 98 gives one,
  // and E2 82 C3 A9 gives one followed by an intact C3 A9. In E0 80 AF, 80 may not follow E0, so
  // each of the three bytes gives its own.
  const Case cases[] = {
      {"well-formed, every length", "a\xC3\xA9\xEB\xA7\x88\xF0\x9F\x98\x80", "a\xC3\xA9\xEB\xA7\x88\xF0\x9F\x98\x80"},
      {"a stray continuation byte", "x\x80y", "x" + R + "y"},
      {"bytes that never begin a sequence", "\xC0\xC1\xF5\xFF", R + R + R + R},
      {"an overlong form", "\xE0\x80\xAF", R + R + R},
      {"a surrogate", "\xED\xA0\x80", R + R + R},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
      {"a sequence cut by another character", "\xEB\xA7q", R + "q"},
      {"a sequence cut by the end of the body", "ok\xF0\x9F\x98", "ok" + R},
      {"an overlong two-byte form", "\xC0\x80", R + R},
      {"a lead byte beyond the four-byte range", "\xF5\x80\x80\x80", R + R + R + R},
      {"a sequence cut short by a whole character", "\xE2\x82\xC3\xA9", R + "\xC3\xA9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto bytes = BuildKavraFrame(SystemOperationCode::CustomOperation, 0, 1, 200, 0, c.body);
    // One byte per read splits every sequence between reads, so a conversion done piece by piece
    // would replace well-formed characters too.
    ChunkSource src{bytes, [](int) { return 1; }};
    LinearBuffer buffer;
    KavraFrameReader reader;
    KavraFrame f;
    ASSERT_EQ(reader.ReadFrame(buffer, src, f), KavraFrameReader::Result::Frame);
    EXPECT_EQ(f.Body, c.text);
  }
}

TEST(KavraFrame, FindsAMalformedSequenceWhereverItFallsInALongAsciiText) {
  // ASCII goes through several bytes at a time: a sequence must be read right
  // at every offset from those blocks and across their edges.
  const std::string R = "\xEF\xBF\xBD";
  struct Case {
    std::string bytes;
    std::string text;
  };
  const Case cases[] = {
      {"\xEB\xA7\x88", "\xEB\xA7\x88"},          // well-formed
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // well-formed, four bytes
      {"\x80", R},
      {"\xC0\x80", R + R},
      {"\xED\xA0\x80", R + R + R},
      {"\xE2\x82\xC3\xA9", R + "\xC3\xA9"},
      {"\xF0\x9F\x98", R},  // cut by the end of the text or by the ASCII after it
  };
  // Offsets 0 to 40 put the sequence at every position of a block of up to 32 bytes. The tails end
  // the text right after it, or leave runs just under, at and well over eight bytes.
  for (const Case& c : cases)
    for (size_t before = 0; before <= 40; ++before)
      for (size_t after : {size_t{0}, size_t{1}, size_t{7}, size_t{8}, size_t{23}}) {
        SCOPED_TRACE(testing::Message() << c.text.size() << " bytes after " << before << ", then " << after);
        std::string text = std::string(before, 'a') + c.bytes + std::string(after, 'z');
        ReplaceMalformedUtf8(text);
        EXPECT_EQ(text, std::string(before, 'a') + c.text + std::string(after, 'z'));
      }
}

TEST(KavraFrameReader, ReadsAStreamFarLongerThanTheBufferFrameByFrame) {
  // 200 frames of 3 KB: about 600 KB through a buffer of 400 KB.
  std::vector<uint8_t> stream;
  // Flag, sequence, op code and body letter all follow from the index, so a lost, repeated or
  // shifted frame shows up. The flag reaches 200, which still fits its byte.
  for (int i = 0; i < 200; ++i) {
    auto f = BuildKavraFrame(SystemOperationCode::CustomOperation, static_cast<uint8_t>(i + 1), i,
                             static_cast<int16_t>(1000 + i), 0, std::string(3000, static_cast<char>('a' + i % 26)));
    stream.insert(stream.end(), f.begin(), f.end());
  }
  // Makes sure the stream cannot fit in the buffer at once, so the reader has to reuse space.
  ASSERT_GT(stream.size(), static_cast<size_t>(LinearBuffer::MAX_BUFFER));
  // With at most 700 bytes a read, each 3014-byte frame needs at least five.
  ChunkSource src{stream, [](int asked) { return asked > 700 ? 700 : asked; }};
  KavraFrameReader::Result last;
  auto frames = ReadAll(src, last);
  EXPECT_EQ(last, KavraFrameReader::Result::Closed);
  ASSERT_EQ(frames.size(), 200u);
  for (int i = 0; i < 200; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(frames[i].Flag, i + 1);  // the flag byte is handed on as received
    EXPECT_EQ(frames[i].Sequence, i);
    EXPECT_EQ(frames[i].OpCode, 1000 + i);
    EXPECT_EQ(frames[i].Body, std::string(3000, static_cast<char>('a' + i % 26)));
  }
}

// The bytes within each multi-byte field differ, so a swapped order or a shifted field cannot pass
// unnoticed. The length is 14 + 2 = 16, and -2 becomes FE FF.
TEST(KavraFrame, WritesEveryHeaderFieldLittleEndianAtItsOffset) {
  const auto f = BuildKavraFrame(SystemOperationCode::Ping, 0xA5, 0x01020304, 0x0506, -2, "xy");
  const std::vector<uint8_t> expected = {16, 0, 0, 0,  // length, header included
                                         1,            // system operation
                                         0xA5,         // flag
                                         4, 3, 2, 1,   // sequence
                                         6, 5,         // op code
                                         0xFE, 0xFF,   // return code
                                         'x', 'y'};
  EXPECT_EQ(f, expected);
  // And read back field by field.
  ChunkSource src{f, nullptr};
  LinearBuffer buffer;
  KavraFrameReader reader;
  KavraFrame back;
  ASSERT_EQ(reader.ReadFrame(buffer, src, back), KavraFrameReader::Result::Frame);
  EXPECT_EQ(back.SysOp, SystemOperationCode::Ping);
  EXPECT_EQ(back.Flag, 0xA5);
  EXPECT_EQ(back.Sequence, 0x01020304);
  EXPECT_EQ(back.OpCode, 0x0506);
  EXPECT_EQ(back.ReturnCode, -2);
  EXPECT_EQ(back.Body, "xy");
}

// The refused moves must also leave the indices alone, since the later checks count from an
// untouched buffer.
TEST(LinearBuffer, RefusesMovesThatBreakItsBounds) {
  LinearBuffer b;
  EXPECT_FALSE(b.MoveWritePos(LinearBuffer::MAX_BUFFER + 1));
  EXPECT_FALSE(b.MoveWritePos(-1));
  EXPECT_TRUE(b.MoveWritePos(10));
  // Only 10 bytes have been written, so reading may not pass them.
  EXPECT_FALSE(b.MoveReadPos(11));
  EXPECT_TRUE(b.MoveReadPos(4));
  // Marks the first unread byte, to follow it through the compaction.
  b.Buffer()[4] = 42;
  // Moves the 6 unread bytes (10 written - 4 read) to the front, so the byte at index 4 lands at 0
  // and the space of the read bytes is free again.
  b.MoveBufferPtr();
  EXPECT_EQ(b.StartIndex(), 0);
  EXPECT_EQ(b.Offset(), 6);
  EXPECT_EQ(b.Buffer()[0], 42);
  EXPECT_EQ(b.GetFreeSize(), LinearBuffer::MAX_BUFFER - 6);
}

}  // namespace
