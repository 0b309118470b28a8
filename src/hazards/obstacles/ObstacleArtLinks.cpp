/*
 * Registers four small components that sit on art and carry a link or a setting. One of them also
 * acts: FireRocket is exposed by name and passes the call straight on to the obstacle.
 */
#include "hazards/obstacles/ObstacleArtLinks.h"

#include "engine/Engine.h"
#include "hazards/obstacles/EnemyAudioSettings.h"
#include "hazards/obstacles/Obstacle.h"

void ArtContainerObsLink::Describe(Schema<ArtContainerObsLink>& schema) {
    schema.Field("obs", &ArtContainerObsLink::obs);
}
REGISTER_TYPE(ArtContainerObsLink);

void ObstacleAnimEventReceiver::Describe(Schema<ObstacleAnimEventReceiver>& schema) {
    schema.Field("obstacle", &ObstacleAnimEventReceiver::obstacle)
        .Method("FireRocket", &ObstacleAnimEventReceiver::FireRocket);
}
REGISTER_TYPE(ObstacleAnimEventReceiver);

// Follows obstacle without a test, so that field must be filled before a clip calls this.
void ObstacleAnimEventReceiver::FireRocket() {
    obstacle->FireRocket();
}

void ArtTemplateVariantAudioOverride::Describe(Schema<ArtTemplateVariantAudioOverride>& schema) {
    schema.Field("audioSettings", &ArtTemplateVariantAudioOverride::audioSettings);
}
REGISTER_TYPE(ArtTemplateVariantAudioOverride);

void FallingArtAudioOverride::Describe(Schema<FallingArtAudioOverride>& schema) {
    schema.SoundField("overrideSound", &FallingArtAudioOverride::overrideSound);
}
REGISTER_TYPE(FallingArtAudioOverride);
