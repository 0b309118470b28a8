/*
 * Converts values to and from JSON and MessagePack. Reading feeds the parser's events to a builder
 * that keeps the unfinished containers on a stack, so no intermediate JSON tree is made. Writing
 * does build such a tree, and for MessagePack it then appends the byte runs that the tree only
 * refers to. Reader and writer must agree on how those references count from the end of the
 * buffer.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Value.h"

namespace {

using Json = nlohmann::ordered_json;

/// What stands in a MessagePack document for a run of bytes. The bytes follow the document, because the parser would
/// read them one at a time, and a mesh has a million.
struct Attachment {
    // Tells a reference from ordinary binary data, which carries no subtype and is taken as it is.
    static constexpr uint8_t subtype = 1;

    // The end is the one fixed point while encoding: the document's own length is unknown until
    // every reference has been written into it.
    uint32_t start;  ///< Counted back from the end of everything.
    uint32_t size;
};

/// Builds a value straight from the parser's events.
class ValueBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit ValueBuilder(std::span<const uint8_t> whole = {}) : whole(whole) {}

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(int64_t number) override { return Put(number); }
    bool number_unsigned(uint64_t number) override {
        // The parser reports non-negative integers here. One beyond the signed range, such as
        // 2^63, is kept as a double and may lose its last digits.
        return std::in_range<int64_t>(number) ? Put(static_cast<int64_t>(number)) : Put(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Put(number); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t& bytes) override {
        if (!bytes.has_subtype()) {
            return Put(Value::Bytes(std::move(bytes)));
        }
        const std::vector<Attachment> found = Value(Value::Bytes(std::move(bytes))).Unpack<Attachment>();
        // There must be exactly one record, it must start inside the buffer, and its run must end
        // there too. Comparing `size` with `start` avoids a sum that could overflow.
        if (found.size() != 1 || found[0].start > whole.size() || found[0].size > found[0].start) {
            throw Error("The document points outside itself");
        }
        // In a buffer of 100 bytes, a start of 30 and a size of 10 select bytes 70 to 79.
        const std::span<const uint8_t> attached = whole.last(found[0].start).first(found[0].size);
        return Put(Value::Bytes(attached.begin(), attached.end()));
    }
    bool start_object(size_t) override { return Enter(Value::Map()); }
    bool start_array(size_t) override { return Enter(Value::List()); }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }
    bool key(std::string& text) override {
        // The entry begins with a null value, which the next `Put` fills in. A repeated key gets
        // an entry of its own, and `Find` then answers with the first.
        open.back().EditEntries().push_back({std::move(text), {}});
        return true;
    }
    bool parse_error(size_t, const std::string&, const Json::exception& error) override { throw Error(error.what()); }

    Value result;

private:
    // Every finished value passes through here: with nothing open it is the whole document,
    // otherwise it goes into the innermost container.
    bool Put(Value value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().IsList()) {
            open.back().Add(std::move(value));
        } else {
            // The parser announces a key before its value, so the last entry is the one waiting.
            open.back().EditEntries().back().value = std::move(value);
        }
        return true;
    }

    bool Enter(Value container) {
        constexpr size_t deepest = 200;
        // The 201st nested container is refused. This bounds the depth of recursive work on the
        // result, such as `Encode` or its destruction.
        if (open.size() == deepest) {
            throw Error("The document is nested too deeply");
        }
        open.push_back(std::move(container));
        return true;
    }

    bool Leave() {
        // A container joins its parent only when complete. The stack therefore needs no pointers
        // into vectors that are still growing.
        Value finished = std::move(open.back());
        open.pop_back();
        return Put(std::move(finished));
    }

    // Only a view, so the caller's buffer must outlive the parse. It stays empty for JSON.
    std::span<const uint8_t> whole;
    std::vector<Value> open;
};

/// Runs of bytes, the last of the file first.
struct Attachments {
    // These point into the value being encoded, which must stay unchanged until the runs have been
    // copied out.
    std::vector<const Value::Bytes*> runs;
    uint32_t size = 0;
};

Json Encode(const Value& value, Attachments& attachments) {
    if (value.IsMap()) {
        Json object = Json::object();
        for (const auto& [key, entry] : value.Entries()) {
            object[key] = Encode(entry, attachments);
        }
        return object;
    }
    if (value.IsList()) {
        Json array = Json::array();
        for (const Value& item : value.Items()) {
            array.push_back(Encode(item, attachments));
        }
        return array;
    }
    if (value.IsNumber()) {
        return value.IsInteger() ? Json(value.Int64()) : Json(value.Double());
    }
    if (value.IsBytes()) {
        const auto size = static_cast<uint32_t>(value.Data().size());
        attachments.runs.push_back(&value.Data());
        // The size is added before the record is made, so that the start covers this run as well.
        // Runs of 10 and then 4 bytes get the starts 10 and 14, and the file ends with the 4 bytes
        // followed by the 10.
        attachments.size += size;
        return Json::binary(Value::Pack(std::vector{Attachment{attachments.size, size}}).Data(), Attachment::subtype);
    }
    if (value.IsText()) {
        return value.Text();
    }
    return value.IsBool() ? Json(value.Bool()) : Json();
}

}  // namespace

Value Value::FromJson(std::string_view json) {
    ValueBuilder builder;
    // The result can be ignored because `parse_error` throws.
    Json::sax_parse(json, &builder);
    return std::move(builder.result);
}

Value Value::FromMessagePack(std::span<const uint8_t> bytes) {
    // A strict parse would reject the attached bytes behind the document as trailing data.
    constexpr bool nothingMayFollow = false;
    ValueBuilder builder(bytes);
    Json::sax_parse(bytes.data(), bytes.data() + bytes.size(), &builder, Json::input_format_t::msgpack,
                    nothingMayFollow);
    return std::move(builder.result);
}

std::string Value::ToJson() const {
    Attachments unused;
    // Text that is not valid UTF-8 gets replacement characters; by default `dump` would throw.
    return Encode(*this, unused).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Value::Bytes Value::ToMessagePack() const {
    Attachments attachments;
    Bytes bytes = Json::to_msgpack(Encode(*this, attachments));
    // Walking backwards puts the run met first at the very end, as the starts assume.
    for (auto run = attachments.runs.rbegin(); run != attachments.runs.rend(); ++run) {
        bytes.insert(bytes.end(), (*run)->begin(), (*run)->end());
    }
    return bytes;
}
