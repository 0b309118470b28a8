#pragma once

#include <string>

#include "engine/scene/Component.h"

class EnemyAudioSettings;
class Obstacle;

/// Leads from an obstacle's art, which may have been detached, back to the obstacle.
class ArtContainerObsLink final : public Component {
public:
    static void Describe(Schema<ArtContainerObsLink>& schema);

    void SetObstacle(Ref<Obstacle> obstacle) { obs = obstacle; }

    Ref<Obstacle> obs;
};

/// Lets a clip release a ranged enemy's rocket.
class ObstacleAnimEventReceiver final : public Component {
public:
    static void Describe(Schema<ObstacleAnimEventReceiver>& schema);

    void FireRocket();

private:
    Ref<Obstacle> obstacle;
};

/// Gives one look of an enemy a voice of its own.
class ArtTemplateVariantAudioOverride final : public Component {
public:
    static void Describe(Schema<ArtTemplateVariantAudioOverride>& schema);

    Ref<EnemyAudioSettings> audioSettings;
};

/// Gives one look of a falling object a sound of its own.
class FallingArtAudioOverride final : public Component {
public:
    static void Describe(Schema<FallingArtAudioOverride>& schema);

    std::string overrideSound;
};
