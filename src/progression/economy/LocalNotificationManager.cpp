/*
 * Plans reminders for a player who leaves the game and takes them back on return. Going to the
 * background leads through `SetPushNotifications`, which schedules one reminder for a chest that
 * is being opened, if there is one, and one general reminder hours later. Coming back, or creating
 * the component, cancels everything. The player's answer is kept in the preferences and gates the
 * scheduling, and the texts depend on progress, so the pause handler waits until the game data is
 * loaded.
 */
#include "progression/economy/LocalNotificationManager.h"

#include <limits>
#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Phone.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/localisation/LocManager.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "progression/chests/ChestManager.h"
#include "progression/environments/EnvironmentManager.h"
#include "services/publishing/PublishingServices.h"

namespace {

using NotificationTypes = LocalNotificationManager::NotificationTypes;

// The count of numbered generic texts in `LocIDs`. It must grow with them, or the new ones are not
// drawn.
constexpr int numberOfGenerics = 5;
constexpr int numberOfChests = 3;
constexpr int hoursForReminderNotification = 8;
// Must match the number of values in `NotificationTypes`, because a drawn number is cast straight
// to that enum.
constexpr int numberOfTypes = 3;
// Bounds the time spent here while the game is being paused. When it is used up, the last type
// drawn is used even if it is excluded.
constexpr int maxRedraws = 100;

// Builds the name of a text and looks it up, so that a start and an ending of 2 find the entry
// `Push_Notifications_Chest_Ready_2`. A name that `LocIDs` lacks falls back to `LocIDs::None`, so
// renaming an entry breaks this without a compile error.
template <class Ending>
std::string TextNamed(std::string_view start, Ending ending) {
    return LocManager::instance->Get(ParseEnum<LocIDs>(fmt::format("{}{}", start, ending)).value_or(LocIDs::None));
}

// The result doubles as an offset into the character names, which is why it stops at the last one:
// with 8 characters, a stored 50 reads as 7.
int CharactersUnlocked() {
    // A damaged save may hold any number.
    return std::clamp(PlayerPrefsManager::GetInt(PlayerPrefInts::CharactersUnlocked), 0, characterCount - 1);
}

/// Whether the reminder would promise something that the player already has.
bool IsExcluded(NotificationTypes type) {
    // Dereferenced without a check, so the environment manager must exist before a reminder is
    // drawn.
    const EnvironmentManager& map = *EnvironmentManager::instance;
    return (type == NotificationTypes::EnvironmwntUnlocked && map.environmentReached == ToInt(map.finalEnvironment)) ||
           (type == NotificationTypes::CharacterRescue && CharactersUnlocked() == characterCount - 1);
}

NotificationTypes DrawReminderType() {
    const auto draw = [] { return static_cast<NotificationTypes>(Random::Int(0, numberOfTypes)); };
    Log::Info("Starting While Loop");
    NotificationTypes type = draw();
    int redraws = 0;
    // `Generic` is never excluded, so there is always a type that can end the loop, however far
    // the player has come.
    for (; IsExcluded(type) && redraws < maxRedraws; ++redraws) {
        type = draw();
    }
    Log::Info(redraws == maxRedraws ? "Abandoned While Loop" : "Finished While Loop");
    return type;
}

std::string ReminderText(NotificationTypes type) {
    if (type == NotificationTypes::CharacterRescue) {
        // The name is found by counting on from `Dravik_Name`: with 2 characters unlocked, it is
        // the entry two after it. The character names must therefore stay in one unbroken run in
        // `LocIDs`, in the order of their rescue.
        return ReplaceAll(LocManager::instance->Get(LocIDs::Push_Notifications_Character_Rescue), "[0]",
                          LocManager::instance->Get(ToInt(LocIDs::Dravik_Name) + CharactersUnlocked()));
    }
    if (type == NotificationTypes::EnvironmwntUnlocked) {
        // The area's formatted name becomes the ending of the text's name, so each area that can
        // be announced needs an entry of its own.
        const auto nextArea = static_cast<KitArea>(EnvironmentManager::instance->environmentReached);
        return TextNamed("Push_Notifications_Environment_Unlock_", nextArea);
    }
    return TextNamed("Push_Notifications_Generic_", Random::Int(0, numberOfGenerics));
}

}  // namespace

REGISTER_TYPE(LocalNotificationManager);

// Reminders left from an earlier session are withdrawn at launch, since a fresh start brings no
// return from a pause to do it.
void LocalNotificationManager::OnCreate() {
    ClearReceivedLocalNotifications();
    CancelScheduledLocalNotifications();
    // The object has to outlive scene changes to go on receiving the pause events.
    Owner()->KeepAcrossScenes();
}

void LocalNotificationManager::OnApplicationPause(bool paused) {
    // A pause can arrive while the game is still loading. The texts and the chest time would then
    // come from progress that has not been read, so nothing is scheduled or cancelled.
    if (!GameDataManager::instance || !GameDataManager::instance->dataLoaded) {
        return;
    }
    Log::Info("Local notifications on application pause: {}", TrueOrFalse(paused));
    if (paused) {
        SetPushNotifications();
    } else {
        ClearReceivedLocalNotifications();
        CancelScheduledLocalNotifications();
    }
}

bool LocalNotificationManager::UserAcceptedLocalNotifications() {
    // The default of 1 means that a player who has never answered gets reminders; a refusal is
    // stored as -1.
    return PlayerPrefsManager::GetInt(PlayerPrefInts::PrefsAcceptedLocalNotifications, 1) > 0;
}

void LocalNotificationManager::SetUserAcceptedLocalNotifications(bool accepted) {
    // A stored 0 would read as unset, which means accepted.
    PlayerPrefsManager::SetInt(PlayerPrefInts::PrefsAcceptedLocalNotifications, accepted ? 1 : -1);
}

void LocalNotificationManager::UserChoseToAcceptLocalNotifications() {
    RegisterForLocalNotifications();
}

void LocalNotificationManager::RegisterForLocalNotifications() {
    Log::Info("Registering for local notifications");
    SetUserAcceptedLocalNotifications(true);
}

// The answer comes from `CheckLocalNotificationsPermitted` alone; the other value is only logged.
bool LocalNotificationManager::IsEligibleForLocalNotifications() {
    Log::Info(
        "LocalNotificationManager >> IsEligibleForLocalNotifications > IsProbablyFirstTimeUser() == {}, "
        "CheckLocalNotificationsPermitted() == {}",
        TrueOrFalse(IsProbablyFirstTimeUser()), TrueOrFalse(CheckLocalNotificationsPermitted()));
    return CheckLocalNotificationsPermitted();
}

bool LocalNotificationManager::IsProbablyFirstTimeUser() {
    return UserAcceptedLocalNotifications();
}

bool LocalNotificationManager::CheckLocalNotificationsPermitted() {
    return true;
}

void LocalNotificationManager::SetPushNotifications() {
    GameDataManager::instance->CheckIfLoaded();
    Log::Info("Has user accepted local notifications? {}", TrueOrFalse(UserAcceptedLocalNotifications()));
    if (!UserAcceptedLocalNotifications()) {
        return;
    }
    // The two reminders are independent. With 2 hours left on a chest, one is due in 2 hours and
    // the other in 8.
    if (ChestManager::chestBeingOpened) {
        ScheduleLocalNotification(Device::Now().AddSeconds(ChestManager::ChestTimeRemaining()),
                                  TextNamed("Push_Notifications_Chest_Ready_", Random::Int(0, numberOfChests)));
    }
    ScheduleLocalNotification(Device::Now().AddHours(hoursForReminderNotification), ReminderText(DrawReminderType()));
}

void LocalNotificationManager::ScheduleLocalNotification(DateTime sendTime, const std::string& body) {
    QueueLocalNotification(sendTime, LocManager::instance->Get(LocIDs::Push_Notifications_Title), body);
}

void LocalNotificationManager::QueueLocalNotification(DateTime deliveryTime, const std::string& title,
                                                      const std::string& msg) {
    constexpr Color gold{1, 0.84f, 0, 1};
    // On the way from `SetPushNotifications` the answer is already yes, and this leaves it so. A
    // direct call for a player who has refused would store a yes.
    RegisterForLocalNotifications();
    Log::Info("LocalNotificationManager >> scheduling local notification for {} with content : {}",
              deliveryTime.ToString(), msg);
    // The id is random so that two reminders from the same pause do not share one. It is not kept,
    // so a single reminder cannot be withdrawn later, only all of them. The delivery time is
    // turned back into a delay from now.
    Reminders::Schedule({.id = Random::Int(0, std::numeric_limits<int>::max()),
                         .delay = deliveryTime - Device::Now(),
                         .title = title,
                         .message = msg,
                         .ticker = "Ticker",
                         .smallIcon = "bell",
                         .largeIcon = "app_icon",
                         .smallIconColor = gold});
}

// Makes the same call as `CancelScheduledLocalNotifications`, so it cannot be used to clear the
// received reminders and keep the pending ones.
void LocalNotificationManager::ClearReceivedLocalNotifications() {
    Log::Info("LocalNotificationManager >> Clearing local notifications.");
    Reminders::CancelAll();
}

void LocalNotificationManager::CancelScheduledLocalNotifications() {
    Log::Info("LocalNotificationManager >> Cancelling scheduled notifications.");
    Reminders::CancelAll();
}
