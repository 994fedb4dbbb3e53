#pragma once
// File access shared by the word-list tools.

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "dictionary/word_list_writer.h"

namespace wordlist {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Throws std::runtime_error naming the file when it cannot be written.
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

// The four lists in `dir`; a list that cannot be read is nullopt.
std::array<std::optional<std::string>, dictionary::kListCount> ReadListSet(const std::filesystem::path& dir);

inline std::span<const std::byte> AsBytes(const std::string& s) { return std::as_bytes(std::span(s.data(), s.size())); }

}  // namespace wordlist
