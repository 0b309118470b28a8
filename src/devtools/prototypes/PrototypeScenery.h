#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// Lays the scenery of whichever area's bundle is open, piece after piece along +z, and shows that area's sky. The
/// test scenes have no track builder to do it, and cannot name an area's art themselves.
class PrototypeScenery final : public Component {
public:
    struct Piece {
        static void Describe(Schema<Piece>& schema);

        std::string art;  ///< A template in every area's bundle.
        float length = 0;
    };

    static void Describe(Schema<PrototypeScenery>& schema);

private:
    void OnStart() override;

    std::vector<Piece> pieces;
};
