#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/core/NamedEnum.h"

/// A node of a document: authored content, a baked asset or a JSON message. Maps keep their order.
/// An authored value remembers its file and line, and every complaint about it names them.
class Value {
public:
    struct Entry;
    using Bytes = std::vector<uint8_t>;
    using List = std::vector<Value>;
    using Map = std::vector<Entry>;

    struct Origin {
        const std::string* file = nullptr;
        int line = 0;
    };

    Value();
    Value(bool flag);
    Value(int number);
    Value(int64_t number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(std::string_view text);
    Value(Bytes bytes);
    Value(List items);
    Value(Map entries);
    Value(Vec2 vector);
    Value(Vec3 vector);
    Value(Vec4 vector);
    Value(Color color);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool IsNull() const { return data.index() == 0; }
    bool IsBool() const { return std::holds_alternative<bool>(data); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(data); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(data); }
    bool IsText() const { return std::holds_alternative<std::string>(data); }
    bool IsBytes() const { return std::holds_alternative<Bytes>(data); }
    bool IsList() const { return std::holds_alternative<List>(data); }
    bool IsMap() const { return std::holds_alternative<Map>(data); }

    // Each raises an error when the value is of another kind. Null counts as an empty list or map.
    bool Bool() const;
    int Int() const;
    int64_t Int64() const;
    float Float() const;
    double Double() const;
    const std::string& Text() const;
    const Bytes& Data() const;
    const List& Items() const;
    const Map& Entries() const;
    List& EditItems();
    Map& EditEntries();

    /// Any scalar as text.
    std::string ToString() const;

    /// The value as any type that has a `Read` overload.
    template <class T>
    T As() const {
        T result{};
        Read(*this, result);
        return result;
    }

    /// A map's entry as the type of `fallback`, which stands in when there is none.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const Value& entry = (*this)[key];
        return entry.IsNull() ? fallback : entry.As<T>();
    }

    const Value& operator[](std::string_view key) const;  ///< Null when the map has no such entry.
    const Value& operator[](size_t index) const;
    const Value& Require(std::string_view key) const;
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// Raises an error for a key that is not listed, so that a misspelling cannot go unnoticed.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    Value& Set(std::string_view key, Value value);  ///< Returns the entry's value.
    Value& Add(Value item);                         ///< Returns the new item.
    void Erase(std::string_view key);

    /// Bytes that hold an array of plain records, and the way back.
    template <class T>
    static Value Pack(const std::vector<T>& records) {
        const auto* first = reinterpret_cast<const uint8_t*>(records.data());
        return Bytes(first, first + records.size() * sizeof(T));
    }
    template <class T>
    std::vector<T> Unpack() const {
        std::vector<T> records(Data().size() / sizeof(T));
        if (!records.empty()) {
            std::memcpy(records.data(), Data().data(), records.size() * sizeof(T));
        }
        return records;
    }

    /// A bare word as authored: null, a flag or a number if it reads as one, else text.
    static Value FromWord(std::string_view word);
    static Value FromJson(std::string_view json);  ///< Raises an error when it is malformed.
    static Value FromMessagePack(std::span<const uint8_t> bytes);
    std::string ToJson() const;
    Bytes ToMessagePack() const;

    /// Raises an error that begins with this value's file and line.
    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> reason, Args&&... args) const {
        throw Error(Where() + fmt::vformat(reason, fmt::make_format_args(args...)));
    }
    std::string Where() const;  ///< "file:line: ", or nothing.

    bool operator==(const Value& other) const;

    Origin origin;

private:
    template <class T>
    const T& Expect(const char* kind) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Bytes, List, Map> data;
};

struct Value::Entry {
    std::string key;
    Value value;

    bool operator==(const Entry&) const = default;
};

void Read(const Value& value, bool& result);
void Read(const Value& value, int& result);
void Read(const Value& value, int64_t& result);
void Read(const Value& value, float& result);
void Read(const Value& value, double& result);
void Read(const Value& value, std::string& result);
void Read(const Value& value, Value& result);
// A vector is a list, or one number for every axis.
void Read(const Value& value, Vec2& result);
void Read(const Value& value, Vec3& result);
void Read(const Value& value, Vec4& result);
void Read(const Value& value, Quat& result);   ///< Euler angles.
void Read(const Value& value, Color& result);  ///< "#rrggbb", "#rrggbbaa", or three or four channels.

int ReadEnumMember(const Value& value, const EnumTable& table);

/// A member's name, or its number.
template <NamedEnum E>
void Read(const Value& value, E& result) {
    result = static_cast<E>(ReadEnumMember(value, EnumTableOf(E{})));
}

template <class T>
    requires requires(const Value& value, T& item) { Read(value, item); }
void Read(const Value& value, std::vector<T>& result) {
    result.clear();
    for (const Value& item : value.Items()) {
        result.push_back(item.As<T>());
    }
}
