/*
 * Throws for a failed index check and logs caught errors, naming the place only when one is given.
 */
#include "engine/core/Error.h"

#include "engine/core/Log.h"

void RaiseOutOfRange(long long index, size_t size) {
    throw Error("Index {} is outside a list of {}", index, size);
}

void ReportRaised(const std::exception& error, std::string_view where) {
    Log::Write(LogKind::Exception, where.empty() ? error.what() : fmt::format("{} (in {})", error.what(), where));
}
