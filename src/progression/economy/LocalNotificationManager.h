/*
 * Ties the engine's creation and pause events to a set of static functions that store the player's
 * answer and schedule or cancel reminders. The component holds no data of its own.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

#include <string>

/// Schedules reminders when the game goes to the background, and withdraws them when it returns.
class LocalNotificationManager final : public Component {
public:
    // Drawn by casting a random number, so the values must run from 0 without gaps.
    enum class NotificationTypes { Generic, CharacterRescue, EnvironmwntUnlocked };

    static bool UserAcceptedLocalNotifications();
    static void SetUserAcceptedLocalNotifications(bool accepted);
    static void UserChoseToAcceptLocalNotifications();
    static void RegisterForLocalNotifications();
    static bool IsEligibleForLocalNotifications();
    static bool IsProbablyFirstTimeUser();
    static bool CheckLocalNotificationsPermitted();

    static void SetPushNotifications();
    static void ScheduleLocalNotification(DateTime sendTime, const std::string& body);
    // Takes a point in time, not a delay.
    static void QueueLocalNotification(DateTime deliveryTime, const std::string& title, const std::string& msg);
    static void ClearReceivedLocalNotifications();
    static void CancelScheduledLocalNotifications();

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
};
