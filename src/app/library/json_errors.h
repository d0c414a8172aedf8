#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace game {

/// Says where JSON text could not be read, and what is wrong there in words: "line 3, column 9: "oops" is not a value;
/// a text needs double quotes". Any other failure is told as it is.
std::string DescribeJsonError(std::string_view text, const std::exception& error);

}  // namespace game
