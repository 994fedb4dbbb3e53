/*
 * Reads and writes whole files as byte strings and turns named paths into the parsed
 * DictionarySource. ReadSource chains these: for each path in turn it reads the bytes and parses
 * them into the shared DictionarySource, and after the last file checks headwords across all
 * files; a file it cannot read is logged as MissingFile and skipped.
 */
#include "tools/wordlist/lib/list_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace wordlist {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
  // Opening at the end lets tellg report the size before the read.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  // Read whole at its size: one allocation, no growing copies of a large list.
  const std::streamoff size = in.tellg();
  // tellg gives -1 when the position cannot be found.
  if (size < 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing before the check lets a failed flush set the stream's state; a file that never opened
  // also leaves the stream failed, so both throw.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::optional<std::string> ReadListFile(const std::filesystem::path& dir, std::size_t i) {
  auto path = dir / kListFileNames[i];
  // A folder of that name is not a list.
  if (std::filesystem::is_directory(path)) return std::nullopt;
  return ReadFileBytes(path);
}

std::array<std::optional<std::string>, kListCount> ReadListSet(const std::filesystem::path& dir) {
  std::array<std::optional<std::string>, kListCount> set;
  for (std::size_t i = 0; i < kListCount; ++i) set[i] = ReadListFile(dir, i);
  return set;
}

std::vector<std::filesystem::path> SourceFiles(std::span<const std::filesystem::path> named) {
  std::vector<std::filesystem::path> files;
  for (const auto& path : named) {
    // Anything that is not a folder, a missing path included, is passed through; ReadSource later
    // logs it as unreadable.
    if (!std::filesystem::is_directory(path)) {
      files.push_back(path);
      continue;
    }
    std::vector<std::filesystem::path> inFolder;
    // Only entries directly in the folder are taken, with the exact extension ".tsv".
    for (const auto& item : std::filesystem::directory_iterator(path))
      if (item.path().extension() == ".tsv" && !item.is_directory()) inFolder.push_back(item.path());
    // directory_iterator gives no fixed order, so the names are sorted to make the file order, and
    // with it the entry order, the same everywhere.
    std::sort(inFolder.begin(), inFolder.end(),
              [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
    files.insert(files.end(), inFolder.begin(), inFolder.end());
  }
  return files;
}

DictionarySource ReadSource(std::span<const std::filesystem::path> files, FindingLog& log) {
  DictionarySource source;
  for (const auto& path : files) {
    // Findings use the file name alone, so equal names from two folders share one (file, fault)
    // count in the log.
    std::string name = path.filename().string();
    auto bytes = ReadFileBytes(path);
    if (!bytes) {
      log.Add({name, 0, Severity::Error, Fault::MissingFile, "cannot read " + path.string()});
      continue;
    }
    ParseSourceFile(name, AsBytes(*bytes), source, log);
  }
  ReportDuplicateHeadwords(source, log);
  return source;
}

}  // namespace wordlist
