#pragma once

#include <map>
#include <string>
#include <string_view>

/// Named tuning numbers. A comma list gives one value a game mode, named by the line and the mode together.
class Variables {
public:
    static void Init();
    static void ReadFromString(std::string_view text);

    /// Raises an error for an unknown name.
    static float GetFloat(std::string_view name);
    static int GetInt(std::string_view name);  ///< Truncated.

private:
    static void Add(const std::string& name, std::string_view number);

    static inline std::map<std::string, float, std::less<>> variables;
};
