#pragma once
// Reads one list every way there is (decoded whole and as a meaning list, each on the
// vectorised and the scalar path) and says which way disagrees with the scalar
// decoding, the reference. Shared by the tests and the fuzz target.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "tools/wordlist/lib/code_page_1256.h"
#include "dictionary/meaning_list.h"
#include "dictionary/word_list_reader.h"

namespace reading_paths {

using Lines = std::vector<std::u16string>;

inline Lines Decoded(std::span<const std::byte> data, dictionary::ReadingPath path) {
  const auto store = dictionary::ReadWordList(data, wordlist::DecodeWindows1256, path);
  Lines out;
  for (std::size_t i = 0; i < store.Count(); ++i) out.emplace_back(store[i]);
  return out;
}

inline Lines AsMeanings(std::span<const std::byte> data, dictionary::ReadingPath path) {
  dictionary::MeaningList meanings;
  meanings.Read(data, wordlist::DecodeWindows1256, path);
  Lines out;
  for (std::size_t i = 0; i < meanings.Count(); ++i) out.push_back(meanings.Line(i));
  return out;
}

// Empty when every way gives the reference's lines; else the ways that do not.
inline std::string Disagreement(std::span<const std::byte> data) {
  using dictionary::ReadingPath;
  const Lines reference = Decoded(data, ReadingPath::Scalar);
  std::string wrong;
  if (Decoded(data, ReadingPath::Vector) != reference) wrong += " decoded-vectorised";
  if (Decoded(data, ReadingPath::Sse2Only) != reference) wrong += " decoded-sse2-only";
  if (AsMeanings(data, ReadingPath::Vector) != reference) wrong += " meanings-vectorised";
  if (AsMeanings(data, ReadingPath::Scalar) != reference) wrong += " meanings-scalar";
  return wrong;
}

}  // namespace reading_paths
