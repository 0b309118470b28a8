#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class NativeObject;

/// What crosses the boundary to the system's side.
using NativeValue =
    std::variant<std::monostate, bool, int, int64_t, double, std::string, std::shared_ptr<NativeObject>>;

/// A class or an object on the system's side, whose methods are called by name.
class NativeObject {
public:
    virtual ~NativeObject() = default;

    /// Raises an error for a method that does not exist.
    virtual NativeValue Call(std::string_view method, const std::vector<NativeValue>& arguments = {}) = 0;
};

/// The way to libraries that are not ours, and their way back.
class Native {
public:
    static void RegisterClass(std::string name, std::shared_ptr<NativeObject> statics);
    /// The class, for calling its static methods; null when it is not installed.
    static std::shared_ptr<NativeObject> FindClass(std::string_view name);

    /// Calls `method(text)` on the components of the named object, at the start of a later frame.
    static void PostMessage(std::string objectName, std::string method, std::string text);
    static void DeliverMessages();
};
