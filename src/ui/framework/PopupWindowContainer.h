#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/scene/Component.h"

#include <vector>

class UILocLabelBase;

/// One layout of a pop-up: the parts that a request fills in. Any of them may be absent.
class PopupWindowContainer final : public Component {
public:
    NESTED_ENUM(PopupIDs, None = -1, Default, YesNo, Rate, AchievementNotifier, PurchaseSuccessful, Default_Image,
                YesNo_Image, TokenMagnet, TokenShield, TokenDoubleCoins, TokenVehicle, Gems, Berries, Coins,
                NoConnection, FPP, Notifications);

    static void Describe(Schema<PopupWindowContainer>& schema);

    PopupIDs popupId = PopupIDs::Default;
    Ref<Object> cancelButton;
    Ref<UILocLabelBase> titleText;
    Ref<UILocLabelBase> messageText;
    Ref<Object> imageContainer;
    std::vector<Ref<UILocLabelBase>> confirmButtonText;
    Ref<UILocLabelBase> cancelButtonText;
};

using PopupIDs = PopupWindowContainer::PopupIDs;
