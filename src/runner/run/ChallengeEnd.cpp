#include "runner/run/ChallengeEnd.h"

#include "engine/Engine.h"
#include "runner/character/Character.h"
#include "runner/run/GameLogic.h"

REGISTER_TYPE(ChallengeEnd);

void ChallengeEnd::OnPlayerEnter() {
    // A runner whose time has run out can still roll over the line.
    if (std::exchange(hasTriggered, true) || GameLogic::instance->gameHasFinishedWithNoContinue) {
        return;
    }
    Character::playerInstance->StopAtEOR();
    Audio::Play("Bike_FinishLineCross");
    Audio::Play("MG_Bike_Outro");
    GameLogic::instance->levelEndReason = LevelEndReason::EndOfTrack;
    GameLogic::instance->OnGameFinishedNoContinue();
}
