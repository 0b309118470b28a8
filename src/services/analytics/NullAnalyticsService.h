/*
 * Implements each notification with an empty body, so callers can report events as usual while
 * analytics is off. It takes effect once passed to `AnalyticsService::SetServiceImplementation`,
 * since the default is the OVIK service.
 */
#pragma once

#include "services/analytics/AnalyticsService.h"

/// Accepts every event and sends nothing.
class NullAnalyticsService : public AnalyticsService {
public:
    // The parameters are unnamed because nothing reads them. The class is not final, so a subclass
    // can override just the events it cares about.
    void Notify_TutorialStep(const AnalyticsData::TutorialStepData&) override {}
    // Crash logs are dropped as well, so nothing of a crash is reported through this service.
    void Notify_CrashLog(const AnalyticsData::CrashLogData&) override {}
    void Notify_LevelUp(const AnalyticsData::LevelUpData&) override {}
    void Notify_MissionStarted(const AnalyticsData::MissionStartedData&) override {}
    void Notify_TaskStarted(const AnalyticsData::TaskStartedData&) override {}
    void Notify_TaskCompleted(const AnalyticsData::TaskCompletedData&) override {}
    void Notify_MissionAbandoned(const AnalyticsData::MissionAbandonedData&) override {}
    void Notify_MissionFailed(const AnalyticsData::MissionFailedData&) override {}
    void Notify_MissionAvailable(const AnalyticsData::MissionAvailableData&) override {}
    void Notify_MissionComplete(const AnalyticsData::MissionCompletedData&) override {}
    void Notify_RvEvent(const AnalyticsData::RvEventData&) override {}
    void Notify_ShopEntered(const AnalyticsData::ShopEnteredData&) override {}
    void Notify_ShopClicked(const AnalyticsData::ShopClickedData&) override {}
    void Notify_Transaction(const AnalyticsData::TransactionData&) override {}
    void Notify_Achievement(const AnalyticsData::AchievementData&) override {}
    void Notify_UiInteraction(const AnalyticsData::UiInteractionData&) override {}
};
