#pragma once

#include <any>
#include <stdexcept>
#include <typeinfo>

namespace game {

/// A table that cannot be used. The message is one line that names the file, the row and the field.
class TableError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads and checks every table of assets/tables, once per run. Throws a TableError.
void LoadTables();

/// Loads the tables if need be.
const std::any& FindTable(const std::type_info& type);

/// The authored table of that class: `Table<MapConfig>().dataArray.at(2)`. It lives as long as the engine does.
/// Pictures and rigs are held by name.
template <class T>
const T& Table() {
    return std::any_cast<const T&>(FindTable(typeid(T)));
}

}  // namespace game
