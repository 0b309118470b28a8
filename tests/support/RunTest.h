#pragma once

#include "runner/character/Character.h"
#include "support/GameTest.h"

class Obstacle;
class Pickup;

/// A run of the real game in which the runner has been moved onto three bare, level lanes, high above the track.
class RunTest : public GameTest {
protected:
    static constexpr float step = 1.0f / 60;
    static constexpr float rowSpacing = 5;
    static constexpr float floorHeight = 400;

    /// Leaves the runner in the centre lane, at full speed.
    void StartRun(CharacterType character = CharacterType::Dravik, int perkLevel = 1);
    /// Loads the run scene again, as a restart does.
    void RestartRun();
    /// The same for a challenge, by its row in the table. It returns before the runner has set off.
    void StartChallenge(int row);
    void MoveToBareLanes();

    static Character& Runner() { return *Character::playerInstance; }
    static float Height() { return Runner().groundPos.y - floorHeight; }
    /// The first node of a lane that is at least that far ahead of the runner.
    static Ref<Waypoint> NodeAhead(float distance, Lane lane = Lane::Centre);
    /// A shipped template, on that node.
    static Ref<Object> Place(std::string_view name, float distance, Lane lane = Lane::Centre, float height = 0);
    static Ref<Obstacle> PlaceObstacle(std::string_view name, float distance, Lane lane = Lane::Centre);
    static Ref<Pickup> PlacePickup(std::string_view name, float distance, Lane lane = Lane::Centre);

    /// The real seconds until the condition holds. Fails the test when it does not in time.
    float SecondsUntil(const std::function<bool()>& condition, float limit = 30);
    void RunTo(float z);
    int TimesPlayed(std::string_view sound);
};
