#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

/// Finds the game's id in the store, asks the player for a rating and opens the store page.
class RateMe final : public Component {
public:
    NESTED_ENUM(InitStates, Uninitialised, Initialising, Ready);
    NESTED_ENUM(URLType, Manual, AppleSearchAPI);

    static constexpr char appIDPlayerPrefsKey[] = "Rate_AppID";

    static void Describe(Schema<RateMe>& schema);
    /// The id of the first result in a reply of the lookup service; none when the reply is empty or unreadable.
    static std::optional<std::string> ReadTrackId(std::string_view reply);

    void InitRateMe();
    /// False while the id is not known.
    bool ShowRateMe();
    void OpenAppStore() const;

    bool HasShownPopup = false;

private:
    static Sequence LookUpAppID(Ref<RateMe> self);

    std::string appID;
    InitStates initState = InitStates::Uninitialised;
    URLType urlType = URLType::Manual;
    std::string appleGameID;
};

/// The hook for the system's own review prompt, which a desktop does not have.
class iOSReviewRequest {
public:
    static void Request() {}
};
