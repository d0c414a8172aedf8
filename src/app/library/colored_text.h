#pragma once

#include <string>
#include <string_view>

#include "app/constant.h"

// Rich text in a colour.
namespace game {

namespace Utilities {
std::string StringColor(Constant::ColorString color, std::string_view str);
}

namespace StringHelper {
using Utilities::StringColor;
std::string StringColorHexan(std::string_view str, std::string_view hexan);
}  // namespace StringHelper

}  // namespace game
