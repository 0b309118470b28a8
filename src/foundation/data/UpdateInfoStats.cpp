/*
 * Loads the update entries together with whether the player has seen them, and fetches pictures
 * for the unseen ones. Init indexes the entries by name, which is also the key of the stored seen
 * mark, so renaming an entry makes it count as new.
 */
#include "foundation/data/UpdateInfoStats.h"

#include "engine/Engine.h"
#include "engine/canvas/Picture.h"
#include "foundation/data/TableRow.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "ui/framework/SpriteContainer.h"

using enum TableRow::Conversion;

namespace {

// A missing container or picture is logged and gives an empty reference, so the entry stays in the
// table without an image.
Ref<Picture> FindImage(const std::string& imageName) {
    const Ref<SpriteContainer> container = Resources::Load<SpriteContainer>("Update Sprite Container");
    if (!container || !container->Contains(imageName)) {
        Log::Error("Update Sprite container missing an entry for {}", imageName);
        return {};
    }
    return container->GetSprite(imageName);
}

}  // namespace

void UpdateInfoStats::Init() {
    std::vector<UpdateInfoStat> rows;
    for (TableRow& row : TableRow::ReadLines("UpdateInfo", true)) {
        UpdateInfoStat& stat = rows.emplace_back();
        stat.updateName = row.NextText();
        stat.viewed = PlayerPrefsManager::GetInt(PlayerPrefIntsWithStringKeys::WhatsNew_Seen, stat.updateName) == 1;
        // A seen entry leaves its other cells unread and keeps the default values, which also
        // spares loading its picture.
        if (!stat.viewed) {
            stat.updateType = row.Next<Update_Info_Type>(Tolerant);
            stat.titleID = row.Next<LocIDs>(Tolerant);
            stat.descriptionID = row.Next<LocIDs>(Tolerant);
            stat.imageName = row.NextText();
            stat.image = FindImage(stat.imageName);
        }
    }
    stats = std::move(rows);
    statsById.Build(stats, &UpdateInfoStat::updateName);
}
