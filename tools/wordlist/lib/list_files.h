#pragma once
// File access shared by the word-list tools.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/wordlist/lib/dictionary_source.h"
#include "tools/wordlist/lib/findings.h"

#include "tools/wordlist/lib/word_list_writer.h"

namespace wordlist {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Throws std::runtime_error naming the file when it cannot be written.
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

// List i (in kListFileNames order) in `dir`, or nullopt when it cannot be read.
std::optional<std::string> ReadListFile(const std::filesystem::path& dir, std::size_t i);

// The four lists in `dir`; a list that cannot be read is nullopt.
std::array<std::optional<std::string>, kListCount> ReadListSet(const std::filesystem::path& dir);

// The source files named: a folder stands for every *.tsv file directly in it, in
// the order of their names (so the build is the same on every machine); a file
// stands for itself.
std::vector<std::filesystem::path> SourceFiles(std::span<const std::filesystem::path> named);

// Parses the files and reports headwords defined twice; a file that cannot be read is
// an error of its own.
DictionarySource ReadSource(std::span<const std::filesystem::path> files, FindingLog& log);

inline std::span<const std::byte> AsBytes(const std::string& s) { return std::as_bytes(std::span(s.data(), s.size())); }

}  // namespace wordlist
