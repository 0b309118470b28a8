/*
 * Turns the device's country into an ERegion and notes it in the store. The Region component does
 * this when it is created and RegionDetect on request, both through DetectAndStoreRegion.
 */
#include "foundation/localisation/Region.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Store.h"

REGISTER_TYPE(Region);

namespace {

constexpr std::string_view PPID_Region = "Region", shortKey = "Reg";

// Stores the country as reported under one key and in capitals under the other. A code that
// ERegion does not name gives Unknown.
Region::ERegion DetectAndStoreRegion() {
    Store::SetString(PPID_Region, Device::facts.country);
    const std::string code = ToUpper(Device::facts.country);
    Store::SetString(shortKey, code);
    return ParseEnum<Region::ERegion>(code).value_or(Region::ERegion::Unknown);
}

}  // namespace

void Region::OnCreate() {
    Log::Info("regiondetectionstarted");
    instance = this;
    m_currentRegion = DetectAndStoreRegion();
    if (m_currentRegion == ERegion::US || m_currentRegion == ERegion::CA) {
        // Canada shares the short code "US", which replaces the "CA" just written, while
        // m_currentRegion still tells the two apart.
        Store::SetString(shortKey, "US");
        Log::Info("Region is US or Canada");
    }
    Log::Info(EnumName(m_currentRegion));
}

RegionDetect::Regions RegionDetect::GetRegion() {
    if (cached == Regions::Unknown) {
        cached = DetectAndStoreRegion();
    }
    return cached;
}
