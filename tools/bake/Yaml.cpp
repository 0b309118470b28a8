/*
 * Turns the events of yaml-cpp's parser into a tree of Value, each with its file and line. Maps
 * and lists that are not finished wait on a stack; Put hands each finished value to the one on
 * top, or makes it the result when the stack is empty. Keys and values of a map arrive as the same
 * kind of event, so the map remembers a key until its value comes.
 */
#include "bake/Yaml.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <mutex>
#include <sstream>

namespace {

class ValueReader final : public YAML::EventHandler {
public:
    explicit ValueReader(const std::string* file) : file(file) {}

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Put(Placed({}, mark), anchor); }
    // Puts a copy of what the anchor stands for. A map or list is stored under its anchor only
    // when it closes, so an alias works only after that.
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Put(anchors[anchor], YAML::NullAnchor); }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        // yaml-cpp gives the tag "?" to scalars without quotes. Only those may become numbers or
        // flags; a quoted "5" stays text, and so does any key.
        const bool bareWord = tag == "?" && !ExpectsKey();
        Put(Placed(bareWord ? Value::FromWord(text) : Value(text), mark), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({Placed(Value::List(), mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({Placed(Value::Map(), mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Value result;

private:
    struct Container {
        Value value;
        YAML::anchor_t anchor;
        std::optional<Value> key = {};
        // Holds the keys written in the map itself, not those that "<<" brought in: the latter may
        // be replaced, the former may not be repeated.
        std::vector<std::string> ownKeys = {};
    };

    Value Placed(Value value, const YAML::Mark& mark) const {
        // Marks count lines from 0, origins from 1.
        value.origin = {file, mark.line + 1};
        return value;
    }

    bool ExpectsKey() const { return !open.empty() && open.back().value.IsMap() && !open.back().key; }

    void Close() {
        Container finished = std::move(open.back());
        // Popped before Put, so that the container goes into its parent and not into itself.
        open.pop_back();
        Put(std::move(finished.value), finished.anchor);
    }

    void Put(Value value, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) {
            anchors[anchor] = value;
        }
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().value.IsList()) {
            open.back().value.Add(std::move(value));
        } else if (ExpectsKey()) {
            open.back().key = std::move(value);
        } else {
            // The exchange also clears the key, which makes the map expect a key again.
            PutEntry(open.back(), *std::exchange(open.back().key, std::nullopt), std::move(value));
        }
    }

    static void PutEntry(Container& map, const Value& key, Value value) {
        const std::string name = key.ToString();
        if (name == "<<") {
            for (const Value::Entry& entry : value.Entries()) {
                // Keys already in the map win over merged ones, and a key written later replaces a
                // merged one through Set. So it makes no difference where in the map "<<" stands.
                if (!map.value.Has(entry.key)) {
                    map.value.Set(entry.key, entry.value);
                }
            }
            return;
        }
        if (Contains(map.ownKeys, name)) {
            key.Fail("'{}' appears twice", name);
        }
        map.ownKeys.push_back(name);
        // Errors about an entry point to the line of its key, even when the value starts further
        // down or is an alias written elsewhere.
        value.origin = key.origin;
        map.value.Set(name, std::move(value));
    }

    const std::string* file;
    std::vector<Container> open;
    std::map<YAML::anchor_t, Value> anchors;
};

}  // namespace

Value ParseYaml(const std::string& text, const std::string& fileName) {
    ValueReader reader(StartOfFile(fileName).file);
    std::istringstream stream(text);
    try {
        // Reads one document only; with an empty text the result stays null.
        YAML::Parser(stream).HandleNextDocument(reader);
    } catch (const YAML::Exception& error) {
        throw Error("{}:{}: {}", fileName, error.mark.line + 1, error.msg);
    }
    return std::move(reader.result);
}

Value::Origin StartOfFile(const std::string& fileName) {
    static std::mutex lock;
    static std::set<std::string> names;
    const std::scoped_lock held(lock);
    // Origins keep a bare pointer to the name. A set never moves its elements and nothing is
    // erased from this one, so the pointer stays good. The lock is there because files are parsed
    // on several threads.
    return {&*names.insert(fileName).first, 1};
}
