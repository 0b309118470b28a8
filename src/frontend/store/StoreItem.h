#pragma once

#include "engine/scene/Component.h"
#include "foundation/data/StoreStats.h"

class Image;
class Label;
class UILocLabelBase;

/// The tile of one currency pack.
class StoreItem final : public Component {
public:
    using Currency = StoreCurrency;

    static void Describe(Schema<StoreItem>& schema);

    void Populate(const StoreStats::StoreStat& newItem);
    void Buy();

private:
    bool CostsMoney() const { return currentStoreItem.CostType == Currency::Money; }
    /// Carries out an exchange inside the wallet, or says that it cannot be afforded.
    void PurchaseSuccessful();
    void ReportExchange(::Currency paidWith, int price) const;

    Ref<UILocLabelBase> titleLoc;
    Ref<Label> amount, cost;
    Ref<Image> costCurrencyImage;

    StoreStats::StoreStat currentStoreItem{};
};
