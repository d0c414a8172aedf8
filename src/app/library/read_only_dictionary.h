/*
 * Offers a map for reading through an interface that also has changing operations. Reads go
 * straight to the referenced map, so later changes to it show here, while the changing operations
 * throw. Keys, Values and CopyTo hand out copies that no longer follow the map.
 */
#pragma once

#include <algorithm>
#include <map>
#include <span>
#include <stdexcept>
#include <vector>

namespace game {

/// The changing half of a dictionary's interface.
template <class Key, class Value>
class IDictionary {
public:
    virtual ~IDictionary() = default;

    virtual bool IsReadOnly() const = 0;
    virtual void Add(const Key& key, const Value& value) = 0;
    virtual void Set(const Key& key, const Value& value) = 0;
    virtual bool Remove(const Key& key) = 0;
    virtual bool Remove(const std::pair<Key, Value>& item) = 0;
    virtual void Clear() = 0;

    // Forwards to the virtual two-argument Add, so an implementation decides about both forms by
    // overriding that one.
    void Add(const std::pair<Key, Value>& item) { Add(item.first, item.second); }
};

/// A live view of a map that refuses every change. The map must outlive it.
template <class Key, class Value>
class ReadOnlyDictionary final : public IDictionary<Key, Value> {
public:
    using Pair = std::pair<Key, Value>;

    explicit ReadOnlyDictionary(const std::map<Key, Value>& dictionary) : dictionary_(dictionary) {}

    static std::logic_error ReadOnlyException() { return std::logic_error("This dictionary is read-only"); }

    bool IsReadOnly() const override { return true; }
    int Count() const { return static_cast<int>(dictionary_.size()); }
    bool ContainsKey(const Key& key) const { return dictionary_.contains(key); }
    // The key is checked first because operator[] throws for a missing one.
    bool Contains(const Pair& item) const { return ContainsKey(item.first) && (*this)[item.first] == item.second; }
    // Uses `at`, so a missing key throws std::out_of_range and is never inserted. The reference
    // points into the map itself.
    const Value& operator[](const Key& key) const { return dictionary_.at(key); }
    auto begin() const { return dictionary_.begin(); }
    auto end() const { return dictionary_.end(); }

    // Leaves `value` as it was when the key is missing.
    bool TryGetValue(const Key& key, Value& value) const {
        if (ContainsKey(key)) value = (*this)[key];
        return ContainsKey(key);
    }

    std::vector<Key> Keys() const { return Column<0, Key>(); }
    std::vector<Value> Values() const { return Column<1, Value>(); }

    void CopyTo(std::span<Pair> array, std::size_t arrayIndex) const {
        // The index is compared first, since the unsigned subtraction would wrap for an index past
        // the end. Five places from index 3 leave 2, too few for a map of 3, and nothing is
        // written before the throw.
        if (arrayIndex > array.size() || array.size() - arrayIndex < dictionary_.size()) {
            throw std::out_of_range("the array is too small");
        }
        std::copy(begin(), end(), array.subspan(arrayIndex).begin());
    }

private:
    // `index` is 0 for the key and 1 for the value of an entry. Both columns follow the map's key
    // order, so equal positions in Keys and Values belong together as long as the map is
    // unchanged.
    template <int index, class T>
    std::vector<T> Column() const {
        std::vector<T> column;
        for (const auto& item : dictionary_) column.push_back(std::get<index>(item));
        return column;
    }

    // Private here, so a direct call does not compile; through an IDictionary reference these can
    // still be called, and then throw.
    void Add(const Key&, const Value&) override { throw ReadOnlyException(); }
    void Set(const Key&, const Value&) override { throw ReadOnlyException(); }
    bool Remove(const Key&) override { throw ReadOnlyException(); }
    bool Remove(const Pair&) override { throw ReadOnlyException(); }
    void Clear() override { throw ReadOnlyException(); }

    const std::map<Key, Value>& dictionary_;
};

}  // namespace game
