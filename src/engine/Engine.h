#pragma once

// What nearly every source file of the game needs. Headers include only what they use.
#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/core/Curve.h"
#include "engine/core/Error.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"
