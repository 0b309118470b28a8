/*
 * Reads stored text back into values, with a default for whatever cannot be read.
 */
#include "progression/StoredValues.h"

#include "engine/Engine.h"
#include "foundation/settings/PlayerPrefsManager.h"

std::vector<int> ParseIntList(std::string_view text, int count) {
    std::vector<int> numbers;
    for (const std::string& part : Split(text, ",")) {
        numbers.push_back(ParseInt(part).value_or(0));
    }
    // "3,x" with a count of 3 gives 3, 0, 0.
    numbers.resize(count);
    return numbers;
}

DateTime StoredDate(PlayerPrefStrings key) {
    return DateTime::Parse(PlayerPrefsManager::GetString(key)).value_or(DateTime());
}
