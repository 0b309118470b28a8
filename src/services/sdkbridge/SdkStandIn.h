#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// Takes the place of the publisher's native SDK where there is none, so that the bridge has something to talk to.
/// Nothing leaves the machine: ads end at once, purchases cost nothing, and analytics go to a file in the data folder.
class SdkStandIn final : public Component {
public:
    // What it remembers between launches, in the store.
    static constexpr char consentKey[] = "SdkStandIn_Consent";
    static constexpr char ownedKey[] = "SdkStandIn_Owned";  ///< Item keys in lower case, separated by commas.
    static constexpr char signedInKey[] = "SdkStandIn_SignedIn";

    static constexpr char analyticsFile[] = "analytics.jsonl";
    /// At this size the file becomes "<name>.old", replacing the one before.
    static constexpr size_t analyticsFileBytes = 1 << 20;

    /// Does nothing when an SDK is installed already.
    static void Install();

    /// Raised for each analytics event that arrives, with its name and its parameters as JSON.
    static inline Event<const std::string&, const std::string&> eventLogged;

private:
    void OnCreate() override { Install(); }
};
