#pragma once

#include <array>
#include <string_view>
#include <utility>

// Faces the form resource names that a free system may lack, and the nearest
// free face with the same metrics or style.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 3> FontSubstitutes{{
    {"MS Sans Serif", "Liberation Sans"},
    {"Comic Sans MS", "Comic Neue"},
    {"Arial", "Liberation Sans"},
}};
