/*
 * Registers the fields of obstacle and pickup layouts with the schema, and holds the little
 * behaviour that layouts and their authoring tiles have. The layouts are plain data here;
 * ObstacleManager reads them and lays the objects.
 */
#include "track/pools/OKit.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

void OKitPath::Describe(Schema<OKitPath>& schema) {
    schema.Field("item", &OKitPath::item)
        .Field("height", &OKitPath::height)
        .Field("distanceOffset", &OKitPath::distanceOffset)
        .Field("xOffset", &OKitPath::xOffset)
        .Field("xRot", &OKitPath::xRot)
        .Field("pathToReach", &OKitPath::pathToReach)
        .Field("itemData", &OKitPath::itemData)
        .Field("laneHitDirections", &OKitPath::laneHitDirections)
        .Field("linkedObstacleIndex", &OKitPath::linkedObstacleIndex);
}

void OKitPickup::Describe(Schema<OKitPickup>& schema) {
    schema.Field("item", &OKitPickup::item).Field("position", &OKitPickup::position);
}

// Takes the obstacles by value, so later edits to the kit leave the copy alone; pickups,
// objectives and limits are not carried along.
OKitData OKitData::GetKitData(const OKit& kit) {
    return {kit.okitItems};
}

void OKit::Describe(Schema<OKit>& schema) {
    schema.Field("id", &OKit::id)
        .Field("okitItems", &OKit::okitItems)
        .Field("pickups", &OKit::pickups)
        .Field("objectives", &OKit::objectives)
        .Field("characterExclusivity", &OKit::characterExclusivity)
        .Field("complexity", &OKit::complexity)
        .Field("exclusiveToEnvironments", &OKit::exclusiveToEnvironments)
        .Field("environmentExclusivity", &OKit::environmentExclusivity);
}
REGISTER_TYPE(OKit);

void OkitTile::Describe(Schema<OkitTile>& schema) {
    schema.Field("attachedObj", &OkitTile::attachedObj).Field("renderer", &OkitTile::renderer);
}
REGISTER_TYPE(OkitTile);

void OkitTile::SetMaterial(Ref<Material> material) {
    renderer->SetSharedMaterial(material);
}

// Follows from the tile destroying itself on creation, and removes the preview immediately if one
// is attached.
void OkitTile::OnDestroy() {
    if (attachedObj) {
        attachedObj->DestroyNow();
    }
}

REGISTER_TYPE(OKitPickupNode);
