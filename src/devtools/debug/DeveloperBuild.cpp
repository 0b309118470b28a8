/*
 * Takes the value for KeepsDeveloperTools() from the build's WILDTRAIL_DEBUG_MENU setting.
 */
#include "devtools/debug/DeveloperBuild.h"

#include "BuildSettings.h"

bool DeveloperBuild::keepsDeveloperTools = WILDTRAIL_DEBUG_MENU;
