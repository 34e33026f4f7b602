// Whole files at a time. Both functions throw std::system_error.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tovel {

std::string read_file(const std::filesystem::path& path);

// Whenever the process or the machine stops, the file is either as it was or holds all of `contents`; after
// the return it holds `contents`.
void replace_file(const std::filesystem::path& path, std::string_view contents);

}  // namespace tovel
