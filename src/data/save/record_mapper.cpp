/*
 * Moves records between their fields and JSON text. Write and Read each build a root mapper over
 * one document and pass it to the record's Map, which comes back through Member, Elements and
 * Carry for its fields. Mappers only point into that document, so none may outlive the call that
 * owns it. In reading they share one flag, and a single unknown name sets it for the whole record.
 */
#include "data/save/record_mapper.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "data/base_data.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

template <class Integer>
void CarryInteger(Json& json, bool reading, Integer& value) {
    using Limits = std::numeric_limits<Integer>;
    if (!reading) {
        json = value;
        return;
    }
    const double number = json.get<double>();
    // The range is checked as a double before the conversion, which could otherwise wrap. For 64
    // bits the maximum rounds up to 2^63, so equality must count as too large. A fraction within
    // range is cut: 2.9 gives 2.
    if (number >= static_cast<double>(Limits::max())) {
        value = Limits::max();
    } else if (number <= static_cast<double>(Limits::min())) {
        value = Limits::min();
    } else {
        value = json.get<Integer>();
    }
}

template <class T>
void CarryPlain(Json& json, bool reading, T& value) {
    if (reading) {
        json.get_to(value);
    } else {
        json = value;
    }
}

}  // namespace

std::string RecordMapper::Write(BaseDataSave& record) {
    Json json = Json::object();
    RecordMapper mapper(json, false);
    record.Map(mapper);
    return json.dump();
}

RecordMapper::Reading RecordMapper::Read(std::string_view text, BaseDataSave& record) {
    Json json = Json::parse(text);
    if (json.is_null()) throw std::runtime_error("the record is null");
    bool inPart = false;
    RecordMapper mapper(json, true, &inPart);
    record.Map(mapper);
    return inPart ? Reading::InPart : Reading::Whole;
}

std::optional<RecordMapper> RecordMapper::Member(const char* name) {
    if (!reading_) return RecordMapper((*json_)[name], false);
    if (!json_->is_object()) throw std::runtime_error(fmt::format("no object where {} should be", name));
    const auto member = json_->find(name);
    if (member == json_->end() || member->is_null()) return std::nullopt;
    return RecordMapper(*member, true, inPart_);
}

std::vector<RecordMapper> RecordMapper::Elements(std::size_t count) {
    // The array gets its full size before pointers to its elements are taken, since growing it
    // later could move them.
    if (!reading_) *json_ = Json::array_t(count);
    std::vector<RecordMapper> elements;
    for (Json& element : json_->get_ref<Json::array_t&>()) {
        // New elements are null too, so nulls are skipped only in reading.
        if (!reading_ || !element.is_null()) elements.push_back({element, reading_, inPart_});
    }
    return elements;
}

bool RecordMapper::HoldsNumber() const {
    return json_->is_number();
}

void RecordMapper::Carry(bool& value) {
    CarryPlain(*json_, reading_, value);
}

void RecordMapper::Carry(int& value) {
    CarryInteger(*json_, reading_, value);
}

void RecordMapper::Carry(std::int64_t& value) {
    CarryInteger(*json_, reading_, value);
}

void RecordMapper::Carry(std::string& value) {
    CarryPlain(*json_, reading_, value);
}

void RecordMapper::Carry(DateTime& value) {
    std::string text = value.ToIso();
    Carry(text);
    // In writing, the text has already been stored and needs no parsing.
    if (!reading_) return;
    const auto date = DateTime::FromIso(text);
    if (!date) throw std::runtime_error(fmt::format("\"{}\" is not a date", text));
    value = *date;
}

}  // namespace game
