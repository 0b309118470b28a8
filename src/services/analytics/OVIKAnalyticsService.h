/*
 * Declares the service that `AnalyticsService::Instance` creates by default. It has no data
 * members: each call builds its own parameters and sends them at once, so notifications do not
 * depend on one another or on their order.
 */
#pragma once

#include "services/analytics/AnalyticsService.h"

/// Turns each record into a named event with ordered parameters and gives it to the SDK bridge.
class OVIKAnalyticsService final : public AnalyticsService {
public:
    // Each method is marked `override`, so a changed signature in the base class fails to compile
    // here instead of leaving a method that is never called.
    void Notify_TutorialStep(const AnalyticsData::TutorialStepData& data) override;
    void Notify_CrashLog(const AnalyticsData::CrashLogData& data) override;
    void Notify_LevelUp(const AnalyticsData::LevelUpData& data) override;
    void Notify_MissionStarted(const AnalyticsData::MissionStartedData& data) override;
    void Notify_TaskStarted(const AnalyticsData::TaskStartedData& data) override;
    void Notify_TaskCompleted(const AnalyticsData::TaskCompletedData& data) override;
    void Notify_MissionAbandoned(const AnalyticsData::MissionAbandonedData& data) override;
    void Notify_MissionFailed(const AnalyticsData::MissionFailedData& data) override;
    void Notify_MissionAvailable(const AnalyticsData::MissionAvailableData& data) override;
    // The run's enemy counts and frame rate are not part of this event.
    void Notify_MissionComplete(const AnalyticsData::MissionCompletedData& data) override;
    void Notify_RvEvent(const AnalyticsData::RvEventData& data) override;
    void Notify_ShopEntered(const AnalyticsData::ShopEnteredData& data) override;
    void Notify_ShopClicked(const AnalyticsData::ShopClickedData& data) override;
    void Notify_Transaction(const AnalyticsData::TransactionData& data) override;
    void Notify_Achievement(const AnalyticsData::AchievementData& data) override;
    void Notify_UiInteraction(const AnalyticsData::UiInteractionData& data) override;
};
