#pragma once
// A scene named by its path in the build, "Scenes/DeveloperTavik.scene"; the
// scene's name is the part after the last '/' and before the last '.'.

#include <string>

namespace Vond::Utility {

struct SceneReference {
    std::string ScenePath;

    std::string SceneName() const {
        std::size_t slash = ScenePath.find_last_of('/');
        std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
        std::size_t dot = ScenePath.find_last_of('.');
        std::size_t end = dot == std::string::npos || dot < begin ? ScenePath.size() : dot;
        return ScenePath.substr(begin, end - begin);
    }
};

} // namespace Vond::Utility
