/*
 * Holds the checked access and conversions behind a dynamically typed document value. The typed
 * accessors end in one exact look-up in the variant, and a wrong kind raises an error that names
 * the value's origin. The `Read` overloads at the end build on those accessors and are what `As`
 * and `Get` call. A map is a vector of entries searched from the front, which keeps its order but
 * makes each look-up linear.
 */
#include "engine/core/Value.h"

#include <charconv>
#include <limits>

#include "engine/core/Strings.h"

namespace {

// Containers must be named by kind before `ToString` is tried: for a list, `ToString` would end in
// `Expect`, whose complaint calls `Show` again, without end.
std::string Show(const Value& value) {
    if (value.IsList() || value.IsMap() || value.IsBytes()) {
        return value.IsList() ? "a list" : (value.IsMap() ? "a map" : "bytes");
    }
    return value.IsNull() ? "nothing" : fmt::format("'{}'", value.ToString());
}

template <int length>
void ReadVector(const Value& value, glm::vec<length, float>& result) {
    // One number fills every axis, so 2 read as a Vec3 gives (2, 2, 2). A list must have exactly
    // `length` items, and null is refused, although `Items` would treat it as an empty list.
    if (!value.IsNumber() && !(value.IsList() && value.Items().size() == length)) {
        value.Fail("expected a number or a list of {}, found {}", length, Show(value));
    }
    for (int i = 0; i < length; ++i) {
        result[i] = (value.IsNumber() ? value : value[i]).Float();
    }
}

}  // namespace

Value::Value() = default;
Value::Value(bool flag) : data(flag) {}
Value::Value(int number) : data(int64_t{number}) {}
Value::Value(int64_t number) : data(number) {}
Value::Value(double number) : data(number) {}
Value::Value(const char* text) : data(std::string(text)) {}
Value::Value(std::string text) : data(std::move(text)) {}
Value::Value(std::string_view text) : data(std::string(text)) {}
Value::Value(Bytes bytes) : data(std::move(bytes)) {}
Value::Value(List items) : data(std::move(items)) {}
Value::Value(Map entries) : data(std::move(entries)) {}
// A float promotes to double, so the components are stored as reals, not as flags or whole
// numbers.
Value::Value(Vec2 vector) : data(List{vector.x, vector.y}) {}
Value::Value(Vec3 vector) : data(List{vector.x, vector.y, vector.z}) {}
Value::Value(Vec4 vector) : data(List{vector.x, vector.y, vector.z, vector.w}) {}
Value::Value(Color color) : Value(color.Rgba()) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Both assignments go through a temporary, so that a value can be replaced by one of its own children.
Value& Value::operator=(const Value& other) {
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    // Emptying `other` first matters when this value owns it. In `v =
    // std::move(v.EditItems()[0])`, releasing the old list would otherwise destroy the item while
    // it is being read.
    Value taken(std::move(other));
    // The origin travels with the data: an entry replaced through `Set` afterwards reports the
    // place of its new value, or none if that was built in code.
    origin = taken.origin;
    data = std::move(taken.data);
    return *this;
}

// Matches the stored kind exactly and converts nothing; `Int64` and `Double` add their own
// leniency on top. The reference points into this value, so it must not be kept across a change to
// it.
template <class T>
const T& Value::Expect(const char* kind) const {
    if (const T* held = std::get_if<T>(&data)) {
        return *held;
    }
    Fail("expected {}, found {}", kind, Show(*this));
}

bool Value::Bool() const {
    return Expect<bool>("true or false");
}

int Value::Int() const {
    // Two checks apply in turn: 2.5 fails as not whole, while 3000000000 passes `Int64` and fails
    // here as out of range.
    const int64_t number = Int64();
    if (!std::in_range<int>(number)) {
        Fail("{} is out of range", number);
    }
    return static_cast<int>(number);
}

int64_t Value::Int64() const {
    const double* real = std::get_if<double>(&data);
    // A real with no fraction counts as whole, so 3.0 gives 3. For 3.5 the comparison fails and
    // `Expect` raises the error, because the variant holds a double.
    return real && *real == TruncateToInt(*real) ? TruncateToInt(*real) : Expect<int64_t>("a whole number");
}

float Value::Float() const {
    return static_cast<float>(Double());
}

double Value::Double() const {
    return IsInteger() ? static_cast<double>(Int64()) : Expect<double>("a number");
}

const std::string& Value::Text() const {
    return Expect<std::string>("a text");
}

const Value::Bytes& Value::Data() const {
    return Expect<Bytes>("bytes");
}

const Value::List& Value::Items() const {
    // The shared empty list lets callers loop over an absent list without a check of their own.
    static const List none;
    return IsNull() ? none : Expect<List>("a list");
}

const Value::Map& Value::Entries() const {
    static const Map none;
    return IsNull() ? none : Expect<Map>("a map");
}

Value::List& Value::EditItems() {
    // Null becomes a real list in place, so that items can be added to a fresh value. The cast is
    // sound because this object is not const here; other kinds still fail inside `Items`.
    return IsNull() ? data.emplace<List>() : const_cast<List&>(Items());
}

Value::Map& Value::EditEntries() {
    return IsNull() ? data.emplace<Map>() : const_cast<Map&>(Entries());
}

std::string Value::ToString() const {
    if (IsNumber()) {
        return IsInteger() ? fmt::format("{}", Int64()) : fmt::format("{}", Double());
    }
    if (IsBool()) {
        return Bool() ? "true" : "false";
    }
    // Null gives empty text. A list, a map or bytes fall through to `Text`, which raises the
    // error.
    return IsNull() ? "" : Text();
}

const Value& Value::operator[](std::string_view key) const {
    static const Value none;
    // An absent key and a key that holds null look the same to the caller; `Find` and `Has` tell
    // them apart.
    const Value* found = Find(key);
    return found ? *found : none;
}

const Value& Value::operator[](size_t index) const {
    // Index 2 in a list of two items fails with "at least 3", as an index needs one item more than
    // its number.
    if (index >= Items().size()) {
        Fail("expected a list of at least {}", index + 1);
    }
    return Items()[index];
}

const Value& Value::Require(std::string_view key) const {
    const Value& found = (*this)[key];
    // An entry that is present but null counts as missing too. The map raises the error, since the
    // shared null has no file or line to name.
    if (found.IsNull()) {
        Fail("'{}' is missing", key);
    }
    return found;
}

const Value* Value::Find(std::string_view key) const {
    // The first match wins, and a null value has no entries to search.
    for (const Entry& entry : Entries()) {
        if (entry.key == key) {
            return &entry.value;
        }
    }
    return nullptr;
}

Value* Value::Find(std::string_view key) {
    // Going through the const overload shares the search, and without `as_const` this would call
    // itself.
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Entries()) {
        if (!Contains(keys, key)) {
            (value.origin.file ? value : *this).Fail("unknown key '{}'; expected one of {}", key, Join(keys, ", "));
        }
    }
}

Value& Value::Set(std::string_view key, Value value) {
    // An existing entry is replaced where it stands, so the map's order does not change; a new key
    // goes to the end. The returned reference lasts only until the map's vector next grows or
    // shifts.
    if (Value* existing = Find(key)) {
        return *existing = std::move(value);
    }
    EditEntries().push_back({std::string(key), std::move(value)});
    return EditEntries().back().value;
}

Value& Value::Add(Value item) {
    return EditItems().emplace_back(std::move(item));
}

void Value::Erase(std::string_view key) {
    // Removes every entry with the key, not just the first. On a null value this leaves an empty
    // map behind, because `EditEntries` creates one.
    std::erase_if(EditEntries(), [key](const Entry& entry) { return entry.key == key; });
}

Value Value::FromWord(std::string_view word) {
    if (word.empty() || word == "~" || word == "null") {
        return {};
    }
    if (word == "true" || word == "false") {
        return word == "true";
    }
    if (word == ".inf") {
        return std::numeric_limits<double>::infinity();
    }
    // Whole numbers are tried before reals, so that 12 is kept as an integer. A word that neither
    // parser accepts stays text.
    if (const std::optional<int64_t> whole = ParseInt64(word)) {
        return *whole;
    }
    if (const std::optional<double> real = ParseDouble(word)) {
        return *real;
    }
    return word;
}

std::string Value::Where() const {
    return origin.file ? fmt::format("{}:{}: ", *origin.file, origin.line) : "";
}

bool Value::operator==(const Value& other) const {
    // Numbers compare by value across kinds, so 1 equals 1.0. Everything else must match in kind
    // and content, including the order of a map's entries; origins are ignored.
    return IsNumber() && other.IsNumber() ? Double() == other.Double() : data == other.data;
}

void Read(const Value& value, bool& result) {
    result = value.Bool();
}

void Read(const Value& value, int& result) {
    result = value.Int();
}

void Read(const Value& value, int64_t& result) {
    result = value.Int64();
}

void Read(const Value& value, float& result) {
    result = value.Float();
}

void Read(const Value& value, double& result) {
    result = value.Double();
}

void Read(const Value& value, std::string& result) {
    // Takes any scalar, so an unquoted 12 can fill a text field as "12", and null gives empty
    // text.
    result = value.ToString();
}

void Read(const Value& value, Value& result) {
    result = value;
}

void Read(const Value& value, Vec2& result) {
    ReadVector(value, result);
}

void Read(const Value& value, Vec3& result) {
    ReadVector(value, result);
}

void Read(const Value& value, Vec4& result) {
    ReadVector(value, result);
}

void Read(const Value& value, Quat& result) {
    result = FromEuler(value.As<Vec3>());
}

void Read(const Value& value, Color& result) {
    if (value.IsList()) {
        // Three channels get an alpha of 1, and any other count must pass as a Vec4, so it has to
        // be four. Channels are used as written here, while the text form below divides by 255.
        result = Color::From(value.Items().size() == 3 ? Vec4(value.As<Vec3>(), 1) : value.As<Vec4>());
        return;
    }
    std::string text = value.ToString();
    // Without an alpha the colour is made opaque: "#ff8800" becomes "#ff8800ff".
    if (text.size() == std::string_view("#rrggbb").size()) {
        text += "ff";
    }
    uint32_t packed = 0;
    const char* end = text.data() + text.size();
    // Eight hex digits exactly fill the 32 bits, so the number cannot overflow. `from_chars` stops
    // at the first character that is no hex digit, which is why the end pointer is compared.
    if (text.size() != std::string_view("#rrggbbaa").size() || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, packed, 16).ptr != end) {
        value.Fail("expected a colour such as \"#ff8800\", found {}", Show(value));
    }
    // Red sits in the top byte: 0xff8800ff splits into 255, 136, 0 and 255, which gives about (1,
    // 0.53, 0, 1).
    result = Color::From(Vec4(packed >> 24, packed >> 16 & 0xff, packed >> 8 & 0xff, packed & 0xff) / 255.0f);
}

int ReadEnumMember(const Value& value, const EnumTable& table) {
    // A number is taken only if the table has a name for it; otherwise it is tried as a name and
    // then refused.
    if (value.IsNumber() && !table.NameOf(value.Int()).empty()) {
        return value.Int();
    }
    if (const std::optional<int> member = table.ValueOf(value.ToString())) {
        return *member;
    }
    value.Fail("{} has no member {}", table.TypeName(), Show(value));
}
