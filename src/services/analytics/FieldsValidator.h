#pragma once

#include <string>

#include "engine/core/Error.h"
#include "services/analytics/AnalyticsData.h"

/// A field of an analytics record was never set.
class EventParameterNotInitialized final : public Error {
public:
    using Error::Error;
};

/// A development aid: checks that every field of an analytics record is set, and renders the record as text.
class FieldsValidator {
public:
    /// Raises `EventParameterNotInitialized` for an unset field. Only a product or a reward may be left out.
    template <AnalyticsData::Record T>
    static std::string Validate(const T& data, bool shouldCreateLog) {
        std::string log;
        ForEachField(data, [&](std::string_view name, const auto& field) {
            log += ValidateField(T::typeName, name, field, shouldCreateLog);
        });
        return log;
    }

    template <AnalyticsData::Record T>
    static std::string ValidateAndLog(const T& data) {
        return Validate(data, true);
    }

private:
    template <class T>
    static std::string ValidateField(std::string_view, std::string_view name, const T& field, bool shouldCreateLog) {
        if constexpr (AnalyticsData::Record<T>) {
            return ValidateAndLog(field);
        } else {
            return shouldCreateLog ? fmt::format(" \n {} = {}", name, field) : "";
        }
    }

    template <class T>
    static std::string ValidateField(std::string_view record, std::string_view name, const std::optional<T>& field,
                                     bool shouldCreateLog) {
        if (!field && !AnalyticsData::Record<T>) {
            throw EventParameterNotInitialized("Validation for {}.{} failed.", record, name);
        }
        return field ? ValidateField(record, name, *field, shouldCreateLog) : "";
    }

    template <class T>
    static std::string ValidateField(std::string_view, std::string_view, const std::vector<T>& list, bool) {
        std::string log = fmt::format(" \n Array of type: {}", T::typeName);
        for (size_t i = 0; i < list.size(); ++i) {
            log += fmt::format(" \n Element number {}{}", i, ValidateAndLog(list[i]));
        }
        return log;
    }
};
