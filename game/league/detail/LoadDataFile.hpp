#pragma once
// Reads one of the league's data files from a folder through its type's
// Parse(text, file, error), for the Load of LeagueData, MarkovWordlist and
// TournamentData: an unreadable or refused file is one error line (and
// `error`) and a null result.

#include "engine/core/Log.hpp"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace Vond::LeagueSystem::detail {

template <typename T>
std::shared_ptr<T> LoadDataFile(const std::string& folder, const char* fileName, std::string* error) {
    std::string why;
    std::ifstream in(std::filesystem::path(folder) / fileName, std::ios::binary);
    if (!in) {
        why = std::string(fileName) + ": (file): cannot be read from " + folder;
    } else {
        std::ostringstream text;
        text << in.rdbuf();
        if (auto data = T::Parse(text.str(), fileName, &why)) {
            return std::make_shared<T>(std::move(*data));
        }
    }
    Engine::Log::Error(why);
    if (error) {
        *error = why;
    }
    return nullptr;
}

} // namespace Vond::LeagueSystem::detail
