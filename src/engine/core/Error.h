#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>
#include <utility>

/// What game and engine code throw. The engine logs it and ends only the callback or sequence that raised it.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : std::runtime_error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

[[noreturn]] void RaiseOutOfRange(long long index, size_t size);

/// Checked access for lists that data decides. The index may be any integer or an enum member.
template <class List, class Index>
decltype(auto) At(List&& list, Index index) {
    const auto position = static_cast<long long>(index);
    if (position < 0 || position >= static_cast<long long>(std::size(list))) {
        RaiseOutOfRange(position, std::size(list));
    }
    return list[static_cast<size_t>(position)];
}

/// A list's length as an int.
template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    for (const auto& entry : list) {
        if (entry == item) {
            return true;
        }
    }
    return false;
}

/// Logs an error that was raised and caught, and `where` it ended something when that is known.
void ReportRaised(const std::exception& error, std::string_view where = {});

/// Runs `action`; an error that it raises is logged and goes no further.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        ReportRaised(error);
    }
}

/// The same, and the log says what `action` was as `where()` names it. That text is made only for an error.
template <class Action, class Where>
void Guarded(Action&& action, Where&& where) {
    try {
        action();
    } catch (const std::exception& error) {
        ReportRaised(error, where());
    }
}
