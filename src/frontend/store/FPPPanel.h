#pragma once

#include "engine/scene/Component.h"

class Label;
class UILocLabelBase;

/// The tile of a value pack: the pack of the day, or the first-purchase pack.
class FPPPanel final : public Component {
public:
    static void Describe(Schema<FPPPanel>& schema);

    /// `statId` is a row of the value packs.
    void InitialisePanel(int statId);
    void UpdateTimer(std::string_view text);
    void BuyValuePack();
    void BuyFPP();

private:
    Ref<UILocLabelBase> nameLoc;
    Ref<Label> timer, berryCount, gemCount, coinCount, cost;
    Ref<Object> berryContainer, gemContainer, coinContainer;

    int currentPack = -1;
};
