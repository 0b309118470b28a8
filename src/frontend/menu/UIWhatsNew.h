#pragma once

#include "engine/scene/Component.h"
#include "foundation/data/UpdateInfoStats.h"

class Image;
class UILocLabelBase;

/// Tells a returning player, once, about challenge mode.
class UIWhatsNew final : public Component {
public:
    static void Describe(Schema<UIWhatsNew>& schema);

    static void QuitWhatsNew();
    void QuitWhatsNewLocal();
    void GoToChallenges();

private:
    void OnEnable() override;

    Ref<Object> goButton;
};

/// Shows one row of the what's-new table.
class WhatsNewItem final : public Component {
public:
    static void Describe(Schema<WhatsNewItem>& schema);

    void Init(UpdateInfoStats::UpdateInfoStat& item);
    void OnDismissed();

private:
    void OnEnable() override;

    Update_Info_Type type = Update_Info_Type::Major;
    Ref<UILocLabelBase> heading;
    Ref<UILocLabelBase> description;
    Ref<Image> image;
    int row = -1;  ///< The table row shown when enabled; negative leaves the choice to `Init`.

    UpdateInfoStats::UpdateInfoStat* currentItem = nullptr;
};
