#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/platform/Native.h"

/// One service object of the native SDK, fetched at first use. Where no SDK is installed its calls do nothing.
class QDPService {
public:
    /// `getter` is the method of the SDK's service manager that gives the object.
    constexpr QDPService(std::string_view bridgeName, std::string_view getter)
        : bridgeName(bridgeName), getter(getter) {}

    NativeValue Call(std::string_view method, const std::vector<NativeValue>& arguments = {});

    /// A call's result, or the type's default when there is none.
    template <class T>
    T Ask(std::string_view method, const std::vector<NativeValue>& arguments = {}) {
        return ResultAs<T>(Call(method, arguments));
    }

    template <class T>
    static T ResultAs(const NativeValue& result) {
        const T* value = std::get_if<T>(&result);
        return value ? *value : T{};
    }

    /// Applies `read` to a JSON message. One that is malformed is logged and gives nothing.
    template <class Reader>
    auto Parse(std::string_view method, std::string_view message, Reader read) const
        -> std::optional<decltype(read(Value()))> {
        try {
            return read(Value::FromJson(message));
        } catch (const Error&) {
            Log::Error("{}::{} failed to serialize message.", bridgeName, method);
            return std::nullopt;
        }
    }

private:
    std::string_view bridgeName, getter;
    std::shared_ptr<NativeObject> object;
};

/// Runs a kept callback if there is one. It takes a copy, as the callback may well replace itself.
template <class... Args>
void RunKept(std::function<void(Args...)> callback, std::type_identity_t<Args>... args) {
    if (callback) {
        callback(args...);
    }
}
