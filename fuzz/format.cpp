// The composite formatter with a format text and arguments from the input (a
// format text can come from master data or a server message): up to five
// arguments of any kind, then the format text.

#include <fuzzer/FuzzedDataProvider.h>

#include <vector>

#include "core/GFormat.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  std::vector<GFormatArg> args;
  const int count = in.ConsumeIntegralInRange(0, 5);
  for (int i = 0; i < count; ++i) {
    switch (in.ConsumeIntegralInRange(0, 7)) {
      case 0:
        args.emplace_back(nullptr);
        break;
      case 1:
        args.emplace_back(in.ConsumeBool());
        break;
      case 2:
        args.emplace_back(in.ConsumeIntegral<int64_t>());
        break;
      case 3:
        args.emplace_back(in.ConsumeIntegral<uint64_t>());
        break;
      case 4:
        args.emplace_back(in.ConsumeFloatingPoint<float>());
        break;
      case 5:
        args.emplace_back(in.ConsumeFloatingPoint<double>());
        break;
      case 6:
        args.emplace_back(in.ConsumeRandomLengthString(32));
        break;
      default:
        args.push_back(GFormatArg::WithFormatter([](std::string_view text) { return std::string(text); }));
        break;
    }
  }
  const std::string format = in.ConsumeRemainingBytesAsString();
  std::string out, error;
  if (!GFormat::TryFormat(format, args, out, &error)) FUZZ_CHECK(!error.empty(), "a failed format says no reason");
  (void)GFormat::FormatOrRaw(format, args);
  return 0;
}
