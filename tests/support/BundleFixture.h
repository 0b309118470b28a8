#pragma once

#include <map>
#include <string>

#include "foundation/bundles/OTAManager.h"

/// Makes these tables, by name, the whole of the bundle `other`.
inline void UseTables(const std::map<std::string, std::string>& tables) {
    std::vector<Bundle::Document> documents;
    for (const auto& [name, text] : tables) {
        documents.push_back({"TextAsset", name, Value::Map{{"text", text}}});
    }
    OTAManager::UpdateBundleInDictionary(Bundle::FromDocuments("other", std::move(documents)),
                                         OTAManager::BundleTypes::other);
}
