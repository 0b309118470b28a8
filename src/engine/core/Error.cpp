#include "engine/core/Error.h"

#include "engine/core/Log.h"

void RaiseOutOfRange(long long index, size_t size) {
    throw Error("Index {} is outside a list of {}", index, size);
}

void ReportRaised(const std::exception& error) {
    Log::Write(LogKind::Exception, error.what());
}
