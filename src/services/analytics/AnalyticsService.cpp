/*
 * Keeps the installed service in a file-local owning pointer, and creates the OVIK service when
 * one is requested and none is set.
 */
#include "services/analytics/AnalyticsService.h"

#include "services/analytics/OVIKAnalyticsService.h"

namespace {

std::unique_ptr<AnalyticsService> installed;

}  // namespace

AnalyticsService& AnalyticsService::Instance() {
    if (!installed) {
        installed = std::make_unique<OVIKAnalyticsService>();
    }
    return *installed;
}

void AnalyticsService::SetServiceImplementation(std::unique_ptr<AnalyticsService> service) {
    installed = std::move(service);
}
