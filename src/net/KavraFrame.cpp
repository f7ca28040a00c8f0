#include "net/KavraFrame.h"

#include <bit>
#include <cstring>

void AppendKavraFrame(std::vector<uint8_t>& out, SystemOperationCode sysOp, uint8_t flag, int32_t sequence,
                      int16_t opCode, int16_t returnCode, std::span<const uint8_t> body) {
  size_t start = out.size();
  out.resize(start + PacketHeadSize + body.size());
  uint8_t* p = out.data() + start;
  PutLE32(p, static_cast<uint32_t>(PacketHeadSize + body.size()));
  p[4] = static_cast<uint8_t>(sysOp);
  p[5] = flag;
  PutLE32(p + 6, static_cast<uint32_t>(sequence));
  PutLE16(p + 10, static_cast<uint16_t>(opCode));
  PutLE16(p + 12, static_cast<uint16_t>(returnCode));
  if (!body.empty()) std::copy(body.begin(), body.end(), p + PacketHeadSize);
}

std::vector<uint8_t> BuildKavraFrame(SystemOperationCode sysOp, uint8_t flag, int32_t sequence, int16_t opCode,
                                     int16_t returnCode, std::string_view body) {
  std::vector<uint8_t> out;
  AppendKavraFrame(out, sysOp, flag, sequence, opCode, returnCode,
                   std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
  return out;
}

void SetKavraFrameSequence(std::span<uint8_t> frame, int32_t sequence) {
  if (frame.size() >= static_cast<size_t>(PacketHeadSize)) PutLE32(frame.data() + 6, static_cast<uint32_t>(sequence));
}

namespace {

// The length of the well-formed sequence at `i`, or 0 with `bad` set to the
// length of its maximal ill-formed subpart (at least 1).
size_t Utf8SequenceAt(std::string_view t, size_t i, size_t& bad) {
  const auto at = [&](size_t k) { return static_cast<unsigned char>(t[k]); };
  const unsigned char lead = at(i);
  if (lead < 0x80) return 1;
  // The sequence's length and the range of its second byte, which rules out
  // overlong forms, surrogates and values beyond U+10FFFF.
  size_t len = 0;
  unsigned char lo = 0x80, hi = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3;
    if (lead == 0xE0) lo = 0xA0;
    if (lead == 0xED) hi = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  } else {
    bad = 1;
    return 0;
  }
  for (size_t k = 1; k < len; ++k) {
    const bool inRange = i + k < t.size() && (k == 1 ? at(i + k) >= lo && at(i + k) <= hi
                                                     : (at(i + k) & 0xC0) == 0x80);
    if (!inRange) {
      bad = k;
      return 0;
    }
  }
  return len;
}

// The bytes of `w` whose top bit is set, as a mask; its lowest set bit is at the
// first such byte in memory order.
constexpr uint64_t kHighBits = 0x8080808080808080ull;
inline uint64_t LoadWord(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
  return w;
}

// The length of the longest well-formed prefix of `t`. ASCII, which is most of
// a body, goes sixteen or eight bytes at a time; two- and three-byte sequences
// (Hangul among them) are checked in place, the rest by Utf8SequenceAt.
size_t WellFormedPrefix(std::string_view t) {
  const auto* p = reinterpret_cast<const unsigned char*>(t.data());
  const size_t n = t.size();
  size_t i = 0, bad = 0;
  while (i < n) {
    while (i + 16 <= n && ((LoadWord(t.data() + i) | LoadWord(t.data() + i + 8)) & kHighBits) == 0) i += 16;
    if (i + 8 <= n) {
      const uint64_t high = LoadWord(t.data() + i) & kHighBits;
      if (high == 0) {
        i += 8;
        continue;
      }
      i += static_cast<size_t>(std::countr_zero(high)) / 8;
    } else {
      while (i < n && p[i] < 0x80) ++i;
      if (i == n) break;
    }
    // A run of sequences up to the next ASCII byte.
    while (i < n && p[i] >= 0x80) {
      const unsigned char lead = p[i];
      if (lead >= 0xC2 && lead <= 0xDF && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
        i += 2;
      } else if ((lead & 0xF0) == 0xE0 && i + 2 < n && (p[i + 1] & 0xC0) == 0x80 && (p[i + 2] & 0xC0) == 0x80 &&
                 (lead != 0xE0 || p[i + 1] >= 0xA0) && (lead != 0xED || p[i + 1] < 0xA0)) {
        i += 3;
      } else {
        const size_t len = Utf8SequenceAt(t, i, bad);
        if (len == 0) return i;
        i += len;
      }
    }
  }
  return n;
}

}  // namespace

void ReplaceMalformedUtf8(std::string& text) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  size_t i = WellFormedPrefix(text), bad = 0;
  if (i == text.size()) return;  // well-formed: the common case costs one quick pass
  std::string out(text, 0, i);
  out.reserve(text.size() + 8);
  while (i < text.size()) {
    size_t n = Utf8SequenceAt(text, i, bad);
    if (n == 0) {
      out += kReplacement;
      i += bad;
    } else {
      out.append(text, i, n);
      i += n;
    }
  }
  text = std::move(out);
}
