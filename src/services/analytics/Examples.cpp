/*
 * Builds dummy records and sends them through whichever service is installed. `Fill` is chosen by
 * field type and recurses through optionals and nested records, so a new field of a known type
 * needs no change here.
 */
#include "services/analytics/Examples.h"

#include "engine/Engine.h"
#include "services/analytics/AnalyticsService.h"

using namespace AnalyticsData;

namespace {

constexpr int dummyNumber = 999;

void Fill(int& number) {
    number = dummyNumber;
}

void Fill(bool& flag) {
    flag = false;
}

void Fill(std::string& text) {
    text = "Dummy_Value";
}

// This plain overload wins over the record template, so a product gets one entry in each list.
void Fill(Product& product) {
    product.items = {{dummyNumber, "Dummy_Value_ItemN1", "Dummy_Value_ItemT1"}};
    product.realCurrency = {dummyNumber, "USD"};
    product.virtualCurrencies = {{"GRIND", "Dummy_Value_VCN1", dummyNumber}};
}

// Declared ahead because the optional overload below calls it for nested records, and
// argument-dependent lookup would not search this unnamed namespace.
template <Record T>
void Fill(T& record);

template <class T>
void Fill(std::optional<T>& field) {
    Fill(field.emplace());
}

template <Record T>
void Fill(T& record) {
    ForEachField(record, [](std::string_view, auto& field) { Fill(field); });
}

template <Record T>
T Dummy() {
    T record;
    Fill(record);
    return record;
}

TransactionData DummySale() {
    auto sale = Dummy<TransactionData>();
    sale.transactionType = "SALE";
    // The dereference relies on `Dummy` having set every optional. Only the currency changes: the
    // amount stays 999.
    sale.productsSpent->realCurrency.realCurrencyType = "MKD";
    return sale;
}

}  // namespace

void Examples::Describe(Schema<Examples>& schema) {
    schema.Method("TestAnalytics", &Examples::TestAnalytics);
}

REGISTER_TYPE(Examples);

void Examples::TestAnalytics() {
    AnalyticsService& service = AnalyticsService::Instance();
    service.Notify_TutorialStep(Dummy<TutorialStepData>());
    service.Notify_LevelUp(Dummy<LevelUpData>());
    service.Notify_MissionStarted(Dummy<MissionStartedData>());
    service.Notify_TaskStarted(Dummy<TaskStartedData>());
    service.Notify_TaskCompleted(Dummy<TaskCompletedData>());
    service.Notify_MissionAbandoned(Dummy<MissionAbandonedData>());
    service.Notify_MissionFailed(Dummy<MissionFailedData>());
    service.Notify_MissionAvailable(Dummy<MissionAvailableData>());
    service.Notify_RvEvent(Dummy<RvEventData>());
    service.Notify_ShopEntered(Dummy<ShopEnteredData>());
    service.Notify_ShopClicked(Dummy<ShopClickedData>());
    service.Notify_Transaction(DummySale());
    // The reward's name becomes `Dummy_Value`, which the OVIK service recognises, so it omits the
    // reward.
    service.Notify_Achievement(Dummy<AchievementData>());
    service.Notify_UiInteraction(Dummy<UiInteractionData>());
}
