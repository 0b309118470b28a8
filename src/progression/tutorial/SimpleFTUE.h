#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

/// A row of one-off hints for a screen: each opening shows the first that has not been dismissed.
class SimpleFTUE final : public Component {
public:
    static void Describe(Schema<SimpleFTUE>& schema);

    void CheckForNextFTUE();
    void FTUEComplete();
    void RestartFTUEAnimIfNecessary();
    std::string GetPlayerPrefsKey(const Object& screen) const;

private:
    void OnEnable() override;

    Ref<Object> ftueHierarchy;
    std::vector<Ref<Object>> ftueSubScreens;
    Ref<Object> currentFTUEScreen;
};
