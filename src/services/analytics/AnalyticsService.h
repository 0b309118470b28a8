/*
 * Defines the boundary between the code that fills event records and the backend that delivers
 * them. Every event kind is a pure virtual method, so adding one means implementing it in each
 * concrete service, the null one included.
 */
#pragma once

#include <memory>

#include "services/analytics/AnalyticsData.h"

/// Where analytics records go. The default service hands them to the publisher's SDK.
class AnalyticsService {
public:
    // Services are owned and deleted through a pointer to this base, which needs a virtual
    // destructor.
    virtual ~AnalyticsService() = default;

    // The reference is valid only until the service is replaced, so fetch it for each use and do
    // not store it.
    static AnalyticsService& Instance();
    // Takes ownership and destroys the previous service. After a null, the next `Instance()`
    // creates the default again.
    static void SetServiceImplementation(std::unique_ptr<AnalyticsService> service);

    virtual void Notify_TutorialStep(const AnalyticsData::TutorialStepData& data) = 0;
    virtual void Notify_CrashLog(const AnalyticsData::CrashLogData& data) = 0;
    virtual void Notify_LevelUp(const AnalyticsData::LevelUpData& data) = 0;
    virtual void Notify_MissionStarted(const AnalyticsData::MissionStartedData& data) = 0;
    virtual void Notify_TaskStarted(const AnalyticsData::TaskStartedData& data) = 0;
    virtual void Notify_TaskCompleted(const AnalyticsData::TaskCompletedData& data) = 0;
    virtual void Notify_MissionAbandoned(const AnalyticsData::MissionAbandonedData& data) = 0;
    virtual void Notify_MissionFailed(const AnalyticsData::MissionFailedData& data) = 0;
    virtual void Notify_MissionAvailable(const AnalyticsData::MissionAvailableData& data) = 0;
    virtual void Notify_MissionComplete(const AnalyticsData::MissionCompletedData& data) = 0;
    virtual void Notify_RvEvent(const AnalyticsData::RvEventData& data) = 0;
    virtual void Notify_ShopEntered(const AnalyticsData::ShopEnteredData& data) = 0;
    virtual void Notify_ShopClicked(const AnalyticsData::ShopClickedData& data) = 0;
    virtual void Notify_Transaction(const AnalyticsData::TransactionData& data) = 0;
    virtual void Notify_Achievement(const AnalyticsData::AchievementData& data) = 0;
    virtual void Notify_UiInteraction(const AnalyticsData::UiInteractionData& data) = 0;
};
