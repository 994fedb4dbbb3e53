#pragma once
// The reading path the tests use where they do not name one: the processor's fastest,
// or the scalar fallback when DAREVOZ_TEST_READING=scalar is set (how the tests run as
// on a processor without SSE2).

#include <cstdlib>
#include <string_view>

#include "dictionary/reading_path.h"

inline dictionary::ReadingPath TestedReadingPath() {
  const char* forced = std::getenv("DAREVOZ_TEST_READING");
  if (forced && std::string_view(forced) == "scalar") return dictionary::ReadingPath::Scalar;
  return dictionary::FastestReadingPath();
}
