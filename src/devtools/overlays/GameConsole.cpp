/*
 * Adds log lines to an on-screen label and passes them on to the game's log. The clear button
 * follows the text: Log shows it with a new line, and Clear hides it with the emptied label.
 */
#include "devtools/overlays/GameConsole.h"

#include "engine/Engine.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"

void GameConsole::Describe(Schema<GameConsole>& schema) {
    schema.Field("buttonClear", &GameConsole::buttonClear)
        .Field("labelLogs", &GameConsole::labelLogs)
        .Field("enableLogs", &GameConsole::enableLogs)
        .Method("Clear", &GameConsole::Clear);
}
REGISTER_TYPE(GameConsole);

void GameConsole::Log(std::string_view aMessage, bool, int) {
    const Ref<GameConsole> console = Instance();
    if (console->enableLogs) {
        console->labelLogs->text.append("\n").append(aMessage);
        console->buttonClear->Owner()->SetActive(true);
    }
    ::Log::Info(aMessage);
}

void GameConsole::Clear() {
    labelLogs->SetText("");
    buttonClear->Owner()->SetActive(false);
}

void GameConsole::OnCreation() {
    // With logs off, the first child goes and the button is never subscribed, so Clear has no
    // click to answer.
    if (!enableLogs) {
        if (Owner()->ChildCount() > 0) {
            Owner()->Child(0)->Destroy();
        }
        return;
    }
    buttonClear->onClick.Subscribe(this, [this] { Clear(); });
}
