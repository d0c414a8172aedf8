#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/rows.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace game {

class TableFile;

/// What the tables may name in the rest of the assets.
struct AssetNames {
    std::set<std::string> textKeys, languages, sounds;

    static AssetNames Read();
};

/// One value in a table's file: the whole of it, a row or a field. Reading it as a type checks it, and whatever is
/// wrong is thrown as a TableError that says where it is.
class Cell {
public:
    /// More than any table needs, and little enough to be summed and doubled.
    static constexpr int kLargest = 10'000'000;

    Cell(const TableFile& file, const nlohmann::json& json) : file_(&file), json_(&json) {}

    Cell operator[](std::string_view field) const;
    bool Has(std::string_view field) const;
    std::vector<Cell> Items(int least = 1, int most = kLargest) const;

    bool Bool() const;
    int Int(int least = 0, int most = kLargest) const;
    int IntEqualTo(int expected) const { return Int(expected, expected); }
    float Float(float least = 0, float most = kLargest) const;
    std::string Text() const;
    /// "#RRGGBB"
    engine::Color Colour() const;

    // Names of things that must exist.
    std::string Picture() const;
    std::string Rig() const;
    std::string TextKey() const;
    std::string Language() const;
    std::string Sound() const;

    template <class E>
    E Enum() const {
        return Parse<E>(Text());
    }
    template <class E>
    E EnumEqualTo(E expected) const {
        Require(Enum<E>() == expected, fmt::format("must be {}", NameOf(expected)));
        return expected;
    }

    /// An array, each item read by `read(cell)`, by `read(cell, position)` or by a member function of Cell.
    template <class Read>
    auto List(Read read, int least = 1, int most = kLargest) const {
        std::vector<decltype(Apply(read, *this, 0))> values;
        for (const Cell& item : Items(least, most)) values.push_back(Apply(read, item, CountOf(values)));
        return values;
    }

    /// An object whose fields are named after an enumeration's values. That of value 0 is the fallback for the rest.
    template <class E, class Read>
    auto MapWithFallback(Read read) const {
        (*this)[NameOf(E{0})];
        return Map<E>(read);
    }
    template <class E, class Read>
    auto Map(Read read) const {
        std::map<E, decltype(Apply(read, *this, 0))> values;
        for (const std::string& name : FieldNames()) {
            const Cell field = (*this)[name];
            values[field.Parse<E>(name)] = Apply(read, field, 0);
        }
        return values;
    }

    void Require(bool holds, std::string_view complaint) const {
        if (!holds) Fail(complaint);
    }
    [[noreturn]] void Fail(std::string_view complaint) const;

private:
    template <class Read>
    static auto Apply(Read read, const Cell& cell, int position) {
        if constexpr (std::is_member_function_pointer_v<Read>) {
            return (cell.*read)();
        } else if constexpr (std::is_invocable_v<Read, Cell, int>) {
            return read(cell, position);
        } else {
            return read(cell);
        }
    }

    template <class E>
    E Parse(const std::string& name) const {
        const auto value = ParseEnum<E>(name);
        if (!value) Fail(fmt::format("\"{}\" is not a known kind", name));
        return *value;
    }

    std::vector<std::string> FieldNames() const;
    std::string Existing(bool exists, std::string_view what) const;

    const TableFile* file_;
    const nlohmann::json* json_;
};

/// A parsed file of assets/tables. Its cells are good for as long as it lives.
class TableFile final {
public:
    /// `name` has no folder and no ending.
    TableFile(std::string_view name, const AssetNames& names);
    ~TableFile();

    Cell root() const { return {*this, *json_}; }
    Cell operator[](std::string_view field) const { return root()[field]; }
    template <class Read>
    auto Rows(Read read, int least = 1, int most = Cell::kLargest) const {
        return root().List(read, least, most);
    }

private:
    friend class Cell;

    std::string path_;
    const AssetNames& names_;
    std::unique_ptr<nlohmann::json> json_;
};

}  // namespace game
