/*
 * Keeps the system's classes by name for the game to call, and queues messages for the way back.
 * Posting only stores a message; the receiver is looked up on delivery, so it need not exist
 * before then.
 */
#include "engine/platform/Native.h"

#include "engine/core/Log.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

namespace {

struct Message {
    std::string objectName, method, text;
};

// The transparent comparison lets FindClass search by a string view without building a string.
std::map<std::string, std::shared_ptr<NativeObject>, std::less<>> classes;
std::vector<Message> posted;

}  // namespace

void Native::RegisterClass(std::string name, std::shared_ptr<NativeObject> statics) {
    classes[std::move(name)] = std::move(statics);
}

std::shared_ptr<NativeObject> Native::FindClass(std::string_view name) {
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : found->second;
}

void Native::PostMessage(std::string objectName, std::string method, std::string text) {
    posted.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void Native::DeliverMessages() {
    // The queue is emptied before the calls, so a receiver may post again without disturbing the
    // loop. Its message waits for the next delivery.
    for (const Message& message : std::exchange(posted, {})) {
        const Ref<Object> receiver = Object::Find(message.objectName);
        if (!receiver || !CallByName(*receiver, message.method, {message.text})) {
            Log::Warning("Nothing on '{}' receives the message {}", message.objectName, message.method);
        }
    }
}
