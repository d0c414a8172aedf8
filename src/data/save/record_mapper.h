#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/rows.h"
#include "engine/storage/date_time.h"

namespace game {

struct BaseDataSave;

/// Carries a record's fields to or from its JSON text. A record names each field once, in its Map:
///
///     field("level", level);
///
/// In reading, a member that is missing or null leaves its field as it is, a number stops at the limits of its type,
/// and an unknown name becomes a value that IsNamed refuses, for the module to repair.
class RecordMapper final {
public:
    /// How much of a record's text was understood.
    enum class Reading { Whole, InPart };

    static std::string Write(BaseDataSave& record);
    /// InPart when a name was unknown, so that the module's repair loses something. Throws when the text is not a
    /// record of this shape, the text "null" included.
    static Reading Read(std::string_view text, BaseDataSave& record);

    template <class T>
    void operator()(const char* name, T& value) {
        if (auto member = Member(name)) member->Carry(value);
    }

    /// For a list that is nearly always empty, and is then left out of the text.
    template <class T>
    void UnlessEmpty(const char* name, std::vector<T>& list) {
        if (reading_ || !list.empty()) (*this)(name, list);
    }

private:
    static constexpr int kUnnamed = -1;

    RecordMapper(nlohmann::ordered_json& json, bool reading, bool* inPart = nullptr)
        : json_(&json), reading_(reading), inPart_(inPart) {}

    std::optional<RecordMapper> Member(const char* name);
    /// Those that are not null; in writing, `count` new ones.
    std::vector<RecordMapper> Elements(std::size_t count);
    bool HoldsNumber() const;

    void Carry(bool& value);
    void Carry(int& value);
    void Carry(std::int64_t& value);
    void Carry(std::string& value);
    void Carry(engine::DateTime& value);

    template <class T>
    void Carry(T& value) {
        if constexpr (std::is_enum_v<T>) {
            CarryEnum(value);
        } else if constexpr (requires { value.Map(*this); }) {
            value.Map(*this);
        } else {
            auto elements = Elements(value.size());
            if (reading_) value = T(elements.size());
            for (std::size_t i = 0; i < elements.size(); ++i) elements[i].Carry(value[i]);
        }
    }

    template <class Enum>
    void CarryEnum(Enum& value) {
        if (reading_ ? HoldsNumber() : !IsNamed(value)) {
            int number = static_cast<int>(value);
            Carry(number);
            value = static_cast<Enum>(number);
            // A number that names nothing is as unknown as a name that does.
            if (reading_ && !IsNamed(value) && inPart_) *inPart_ = true;
            return;
        }
        std::string name(NameOf(value));
        Carry(name);
        const auto parsed = ParseEnum<Enum>(name);
        if (!parsed && inPart_) *inPart_ = true;
        value = parsed.value_or(static_cast<Enum>(kUnnamed));
    }

    nlohmann::ordered_json* json_;
    bool reading_;
    /// Set when reading meets what it cannot name.
    bool* inPart_;
};

}  // namespace game
