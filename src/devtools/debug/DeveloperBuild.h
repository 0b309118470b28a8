#pragma once

/// Whether this build is a developer's, chosen when it is configured. A player's build switches the debug menu, its
/// opener and the screenshot key off as soon as they are enabled.
class DeveloperBuild {
public:
    static bool KeepsDeveloperTools() { return keepsDeveloperTools; }

    static bool keepsDeveloperTools;
};
