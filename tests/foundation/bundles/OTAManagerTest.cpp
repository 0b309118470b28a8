#include "support/BundleFixture.h"
#include "support/EngineTest.h"

using testing::StrEq, testing::ThrowsMessage;
using OTAManagerTest = EngineTest;
using enum OTAManager::BundleTypes;

TEST_F(OTAManagerTest, FindsAssetsByTheLastPartOfTheirPathOrSaysWhyNot) {
    const Ref<OTAManager> manager = Make<OTAManager>("OTAManager: {}");
    UseTables({{"Store", "rows"}});
    EXPECT_EQ(OTAManager::LoadAsset<TextAsset>("A/B\\Store/", other)->text, "rows");

    const auto fails = [](const char* error) { return ThrowsMessage<Error>(StrEq(error)); };
    EXPECT_THAT([] { OTAManager::LoadAsset<TextAsset>("Store", fx); }, fails("assetBundles fx does not exist"));
    EXPECT_THAT([] { OTAManager::LoadAsset<TextAsset>("/", other); }, fails("splitName / length is 0"));
    EXPECT_THAT([] { OTAManager::LoadAsset<TextAsset>("CSV/Shop", other); },
                fails("Asset Bundle other does not contain Shop"));
    EXPECT_THAT([] { OTAManager::LoadAsset<Object>("CSV/Store", other); }, fails("Could not load asset: CSV/Store"));

    manager->UnloadAssetBundleGameplay(other);
    EXPECT_FALSE(OTAManager::IsBundleLoaded(other));
    EXPECT_THAT([] { OTAManager::LoadAsset<TextAsset>("Store", other); }, fails("Asset bundle other is null!"));
}
