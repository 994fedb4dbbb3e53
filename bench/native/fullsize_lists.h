#pragma once
// The lists the benchmarks read: the generated full-size ones (from the build folder),
// the shipped ones (from resources/wordlists), and a list with a non-joiner on every
// line made from the shipped Persian headwords.

#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

inline std::vector<std::byte> ListFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("missing list " + path);
  std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::byte> bytes(raw.size());
  std::memcpy(bytes.data(), raw.data(), raw.size());
  return bytes;
}

inline std::vector<std::byte> FullSizeList(const std::string& name) {
  return ListFile(std::string(FULLSIZE_DIR) + "/" + name + ".txt");
}

inline std::vector<std::byte> ShippedList(const std::string& name) {
  return ListFile(std::string(SHIPPED_WORDLISTS_DIR) + "/" + name + ".txt");
}

// The shipped Persian headwords that hold a zero-width non-joiner, over and over until
// the list has `size` bytes: every line sends the vectorised decoding to the scalar
// code and back once at least.
inline std::vector<std::byte> NonJoinerList(std::size_t size = 800 * 1024) {
  const std::vector<std::byte> shipped = ShippedList("FKF");
  const std::string_view text(reinterpret_cast<const char*>(shipped.data()), shipped.size());
  constexpr std::string_view kBom = "\xEF\xBB\xBF", kNonJoiner = "\xE2\x80\x8C", kBreak = "\r\n";
  std::vector<std::string_view> lines;
  for (std::size_t start = kBom.size(); start < text.size();) {
    std::size_t end = text.find(kBreak, start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    if (line.find(kNonJoiner) != std::string_view::npos) lines.push_back(line);
    start = end + kBreak.size();
  }
  if (lines.empty()) throw std::runtime_error("no shipped headword holds a non-joiner");
  std::string list(kBom);
  for (std::size_t i = 0; list.size() < size; ++i) {
    if (i) list += kBreak;
    list += lines[i % lines.size()];
  }
  std::vector<std::byte> bytes(list.size());
  std::memcpy(bytes.data(), list.data(), list.size());
  return bytes;
}
