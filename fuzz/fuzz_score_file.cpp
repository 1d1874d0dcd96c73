// The winners-file decoder, and decode-encode-decode giving the same table again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "screens/score_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // On the heap: clang 14 crashes building this table on the stack under the fuzzer flags.
  const auto first = std::make_unique<mx::ScoreTable>();
  mx::DecodeScoreFile(bytes, *first);
  const auto prefix = std::make_unique<mx::ScoreTable>();
  mx::DecodeScoreFilePrefix(bytes.substr(0, std::min<size_t>(size, mx::kScoreFileSize)), size,
                            *prefix);

  // Whatever was read is written as a whole file that reads back without a problem, as itself.
  const std::string encoded = mx::EncodeScoreFile(*first);
  if (encoded.size() != size_t(mx::kScoreFileSize)) std::abort();
  const auto second = std::make_unique<mx::ScoreTable>();
  if (!mx::DecodeScoreFile(encoded, *second).empty()) std::abort();
  if (mx::EncodeScoreFile(*second) != encoded) std::abort();
  return 0;
}
