#pragma once

#include "engine/core/Ref.h"
#include "foundation/core/Enums.h"
#include "foundation/localisation/LocIDs.h"

#include <functional>
#include <span>
#include <string_view>

class Object;
class UILocLabelBase;

/// What the hub, the map and the characters screen have in common.
namespace MenuHelpers {

/// The text `offset` lines after `first`, for runs of texts that follow an enum.
constexpr LocIDs TextAfter(LocIDs first, int offset) {
    return static_cast<LocIDs>(ToInt(first) + offset);
}

constexpr KitArea AreaOf(int environmentNumber) {
    return static_cast<KitArea>(environmentNumber - 1);
}

constexpr LocIDs AreaName(KitArea area) {
    return TextAfter(LocIDs::Jungle, ToInt(area));
}

constexpr LocIDs CharacterName(int character) {
    return TextAfter(LocIDs::Dravik_Name, character);
}

bool IsComingSoon(int environmentNumber);

/// Shows a text whose placeholders stand for other texts.
void ShowWithNames(UILocLabelBase& label, LocIDs text, std::initializer_list<LocIDs> names);
void ShowUntranslated(UILocLabelBase& label, const std::string& text);

/// Switches on the first `count` objects and switches off the rest.
void ShowFirst(std::span<const Ref<Object>> objects, int count);

/// Reports and hides a tutorial step, if it is showing.
void FinishStep(MenuFTUEType step);

void ShowFailedVideoPopup();

/// Offers a way to get what the wallet lacks of `price`. Paying for coins can lead to the store, away from `from`.
void OfferShortfall(CurrencyAndCost price, PanelID from, std::function<void()> onComplete,
                    std::function<void()> onAttempt = {});

/// Reports a price paid for one item.
void SendTrade(std::string_view shopId, std::string_view shopName, std::string_view buttonId, std::string_view itemName,
               std::string_view itemType, CurrencyAndCost price);

}  // namespace MenuHelpers
