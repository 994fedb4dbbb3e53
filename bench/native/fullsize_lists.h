#pragma once
// The generated full-size lists, read from the build folder.

#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

inline std::vector<std::byte> FullSizeList(const std::string& name) {
  std::ifstream in(std::string(FULLSIZE_DIR) + "/" + name + ".txt", std::ios::binary);
  if (!in) throw std::runtime_error("missing generated list " + name);
  std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::byte> bytes(raw.size());
  std::memcpy(bytes.data(), raw.data(), raw.size());
  return bytes;
}
