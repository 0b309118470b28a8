#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "foundation/data/RowIndex.h"
#include "foundation/localisation/LocIDs.h"

class Picture;

NAMED_ENUM(Update_Info_Type, Major, Minor);

/// The table of what is new in this version.
class UpdateInfoStats {
public:
    /// Of an entry that was seen in an earlier launch, only the name is read.
    struct UpdateInfoStat {
        std::string updateName;
        Update_Info_Type updateType = Update_Info_Type::Major;
        LocIDs titleID = LocIDs::None;
        LocIDs descriptionID = LocIDs::None;
        std::string imageName;
        Ref<Picture> image;
        bool viewed = false;
    };

    /// Needs the stored settings loaded.
    static void Init();

    static inline std::vector<UpdateInfoStat> stats;
    static inline RowIndex<std::string, UpdateInfoStat> statsById;
};
