#pragma once

#include <fmt/core.h>

#include <string_view>

#include "devtools/singletons/Singletons.h"

class Button;
class Label;

/// Log lines on the screen, over every scene, for whatever code wants to show them. Made from its template on first
/// use.
class GameConsole final : public SingletonMonoPrefab<GameConsole> {
public:
    static void Describe(Schema<GameConsole>& schema);

    /// Shows the line when the console's logs are on, and writes it to the game's log in any case.
    static void Log(std::string_view aMessage, bool aShowMethodName = false, int aFrame = 0);
    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> v, Args&&... objs) {
        Log(fmt::format(v, std::forward<Args>(objs)...));
    }

    void Clear();

private:
    void OnCreation() override;

    Ref<Button> buttonClear;
    Ref<Label> labelLogs;
    bool enableLogs = true;
};
