/*
 * Reads and writes whole files as raw bytes in binary mode. Gathers the four lists of a dictionary
 * from one folder into an array indexed like dictionary::kListFileNames, with nullopt where a list
 * cannot be read.
 */
#include "tools/wordlist/list_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace wordlist {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened, missing or not, gives nullopt.
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Only a read error counts. Reaching the end of the file is the expected way out of the copy.
  if (in.bad()) return std::nullopt;
  return bytes;
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing before the check makes a failure to flush the buffered bytes show in the stream state
  // too.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::array<std::optional<std::string>, dictionary::kListCount> ReadListSet(const std::filesystem::path& dir) {
  std::array<std::optional<std::string>, dictionary::kListCount> set;
  for (std::size_t i = 0; i < dictionary::kListCount; ++i) {
    // A missing list is left as nullopt.
    auto path = dir / dictionary::kListFileNames[i];
    // A folder of that name is not a list.
    if (!std::filesystem::is_directory(path)) set[i] = ReadFileBytes(path);
  }
  return set;
}

}  // namespace wordlist
